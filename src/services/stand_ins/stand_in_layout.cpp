/*
 * Builds the canvases for the desktop's store dialog and for the house clip, and hands their parts
 * to the SandboxStore and HouseClip components. Both start hidden and are shown by their component
 * when a purchase or a clip begins. Texts and pictures left empty here are filled in at that
 * moment.
 */
#include "services/stand_ins/stand_in_layout.h"

#include "services/stand_ins/house_ads.h"
#include "services/stand_ins/sandbox_store.h"
#include "ui/common/dancer.h"
#include "ui/common/widgets.h"

namespace skewer {

SandboxStore& BuildSandboxStore(ui::Builder parent) {
  const auto canvas = parent.Canvas("SandboxStore", theme::kSystemDialogOrder);
  // The component sits on the canvas and not in the dialog, so hiding the dialog leaves the
  // component's own node active. The house clip is arranged in the same way.
  auto& store = canvas.Add<SandboxStore>();
  const auto popup = widgets::Popup(canvas, "SandboxDialog", "ui_sandbox_title", {640, 430});
  store.m_dialog = popup.root.Hidden();

  const auto rows = popup.body.Column("Rows", {.spacing = theme::kGap});
  const auto product = rows.Image("Product", "panel_paper", ui::Height(150));
  // Icon, name and price start empty, since InitiatePurchase sets them for the product on offer.
  store.m_icon = product.Image("Icon", "", ui::At(ui::kLeft, {150, 120}, {theme::kMargin, 2}));
  store.m_name = product.Label("Name", "", theme::kHeading.Left(), ui::Band(ui::kTop, 50, {200, 24, 24, 0}));
  store.m_price = product.Label("Price", "", theme::kTitle.Colored(theme::kGold).Left(),
                                ui::Band(ui::kBottom, 50, {200, 0, 24, 26}));
  widgets::Text(rows, "NoCharge", "ui_sandbox_no_charge");
  const auto buttons = rows.Row("Buttons", {.spacing = theme::kMargin}, ui::Height(72));
  // Both buttons must be set by the time SandboxStore::OnCreate runs, because it subscribes to
  // them.
  store.m_cancelButton = widgets::Button(buttons, "SandboxCancelButton", "name_cancel", theme::kCancel);
  store.m_payButton = widgets::Button(buttons, "SandboxPayButton", "name_buy");
  return store;
}

HouseClip& BuildHouseClip(ui::Builder parent) {
  const auto canvas = parent.Canvas("HouseAds", theme::kSystemDialogOrder);
  auto& clip = canvas.Add<HouseClip>();
  // Its picture is looked up when a clip plays, so that it takes no memory until then.
  const auto screen = canvas.Image("HouseClip", "", ui::Fill(), theme::kDusk).With<ui::Blocker>();
  // Run changes only the gauge and the countdown, so all else on this screen is set up once, here.
  clip.m_screen = screen.Hidden();

  widgets::Sunburst(screen, "Rays", ui::At(ui::kCentre, Vec2(900), {0, 20}), theme::kGold.WithAlpha(0.4f));
  widgets::Text(screen, "Slogan", "ui_house_ad_slogan", theme::kBanner, ui::At(ui::kTop, {1100, 80}, {0, -110}))
      .With<widgets::PopIn>();
  const auto stars = screen.Row("Dancers", {}, ui::At(ui::kCentre, {1000, 240}, {0, 0}));
  // Steps 0, 1 and 2 give dance01, dance03 and dance01, so neighbours never dance alike. At 290
  // each, the three take 870 of the row's 1000.
  for (int step = 0; const char* food : {"dumpling", "takoyaki", "fish_bun"}) {
    const auto star = stars.Child(food, ui::Sized(290, 240));
    star.GetNode().SetScale(1.5f);
    // The clip runs in real time, so its dancers must too, or they would stand still in a pause
    // while the countdown went on.
    AddDancer(star, food, step++ % 2 == 0 ? "dance01" : "dance03").realTime = true;
  }

  const auto bar = widgets::Gauge(screen, "Progress", "bar_gold", ui::At(ui::kBottom, {720, 44}, {0, 130}));
  // The gauge's parts are found by name, so "Fill" and "Text" have to match what widgets::Gauge
  // builds.
  clip.m_progress = bar["Fill"];
  clip.m_countdown = bar["Text"];
  widgets::Text(screen, "Note", "ui_house_ad_note", theme::kSmallLabel, ui::At(ui::kBottom, {1100, 36}, {0, 30}));
  // A skip ends the clip as not watched, so a rewarded ad then closes without its reward.
  clip.m_skipButton = widgets::Button(screen, "SkipAdButton", "ui_house_ad_skip", theme::kPlain,
                                      ui::At(ui::kTopRight, {210, 60}, Vec2(-theme::kMargin)));
  return clip;
}

}  // namespace skewer
