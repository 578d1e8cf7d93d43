/*
 * Builds the lobby's top bar and bottom menu, and works out where side buttons go. The top bar
 * sets badge, share button, goods counters and settings side by side by fixed offsets. Each menu
 * button carries an off look and a raised on look, between which LobbyMainBtn switches at run
 * time. That class finds the labels by the names given here, so the names must stay in step.
 */
#include "lobby/frame/bars_layout.h"

#include "lobby/frame/lobby_panel.h"
#include "lobby/profile/badge_layout.h"
#include "services/sharing/share_button_layout.h"
#include "ui/common/button_effects.h"
#include "ui/common/goods/goods_layout.h"
#include "ui/common/widgets.h"

namespace skewer {
namespace {

// The buttons stand out of the bottom of the screen by this much, so that their lips are not seen.
constexpr float kSunk = 22;
// How far the button that is on rises above the others.
constexpr float kRaised = 12;

void BuildMenuButton(ui::Builder menu, std::string name, std::string_view icon, std::string_view textKey) {
  const auto button = menu.Child(std::move(name), ui::Width(190));
  auto& toggle = button.Add<ui::Toggle>();
  // The group must already be on the menu node, which is why BuildBottomMenu adds it before the
  // first button.
  toggle.SetGroup(menu.Get<ui::ToggleGroup>());
  auto& mainButton = button.Add<LobbyMainBtn>();

  const auto off = button.Image("TapOff", theme::kCancel.sprite, ui::Fill({0, 0, 0, -kSunk}));
  off.Image("Icon", icon, ui::At(ui::kTop, Vec2(62), {0, 18}));
  toggle.offGraphic = off;
  // Negative insets let the picture reach past the button: 3 on either side, 12 above and 22
  // below.
  const auto on = button.Image("TapOn", theme::kHighlight.sprite, ui::Fill({-3, -kRaised, -3, -kSunk}));
  button.Add<UIButton>().m_contentsTR = on.Image("Icon", icon, ui::At(ui::kTop, Vec2(72), {0, 16}));
  mainButton.m_TapOnTR = on;

  const auto caption = [](float height) { return ui::Band(ui::kBottom, 34, {10, 0, 10, height}); };
  widgets::Text(button, "Label_Off", textKey, theme::kBody.OneLine(), caption(8));
  widgets::Text(button, "Label_On", textKey, theme::kLabel.OneLine(), caption(11));
  widgets::RedDot(button);
}

}  // namespace

void BuildTopBar(ui::Builder parent, UILobbySubPopUp& popups) {
  const auto bar = parent.Child("UILobbyTop", ui::Band(ui::kTop, theme::kTopBarHeight)).With<UILobbyTop>();
  BuildProfileBadge(bar, ui::At(ui::kLeft, {330, 82}, {theme::kMargin, -4}));
  // The 346 is the badge's width of 330 and a gap of 16.
  BuildShareButton(bar, ShareButtonPlace::kLobby, ui::At(ui::kLeft, {68, 72}, {theme::kMargin + 346, -2}));
  BuildGoodsCounters(bar.Child("TopMenu"), ui::At(ui::kRight, kGoodsCountersSize, {-116, 0}));
  const auto settings = widgets::IconButton(bar, "SettingsButton", "menu_settings", theme::kPlain,
                                            ui::At(ui::kRight, {68, 72}, {-theme::kMargin, -2}));
  settings.Get<ui::Button>().onClick.Subscribe(&popups, &UILobbySubPopUp::OnClickOptionButton);
}

void BuildBottomMenu(ui::Builder parent) {
  const auto bar = parent.Child("UILobbyBottom", ui::Band(ui::kBottom, theme::kBottomBarHeight)).With<UILobbyBottom>();
  const auto menu = bar.Row("Menu", {.spacing = theme::kSmallGap}, ui::Band(ui::kBottom, 88)).With<ui::ToggleGroup>();
  // The order is that of LobbyMainButton, because UILobbyBottom gathers the buttons into a list
  // and picks them by that index. A button moved here would open another's popup.
  BuildMenuButton(menu, "StoreMenu", "menu_store", "ui_menu_store");
  BuildMenuButton(menu, "FridgeMenu", "menu_fridge", "ui_menu_fridge");
  BuildMenuButton(menu, "PlayMenu", "menu_play", "ui_menu_play");
  BuildMenuButton(menu, "MissionMenu", "menu_missions", "ui_menu_missions");
  BuildMenuButton(menu, "RankingMenu", "menu_ranking", "ui_menu_ranking");
}

// Offsets run from the top corner of the given side, and `inwards` turns x towards the middle. On
// the right, row 1 gives x = -54 and y = -104 - 132 = -236. Rows are 132 apart and tiles 92 high,
// so 40 stays free between them.
ui::Place SideButtonPlace(Vec2 side, int row) {
  const float inwards = side == ui::kLeft ? 1 : -1;
  return ui::At({side.x, 1}, {88, 92}, {54 * inwards, -104.0f - 132.0f * row});
}

}  // namespace skewer
