/*
 * Builds the popup that shows a ladder of five rewards for watching ads, with a tab for gold and
 * one for bills. BuildRewardAdPopup lays out tabs, reset timer, steps and hint, and gives
 * UIRewardADPopup the nodes it works with. BuildStep makes one card with a UIRewardAdSlot of its
 * own. Icons, amounts and times are left blank here for those components to fill.
 */
#include "store/ad_ladder/ad_ladder_layout.h"

#include <fmt/core.h>

#include "store/ad_ladder/reward_ad_popup.h"
#include "store/ad_ladder/reward_ad_slot.h"
#include "store/reward_marks.h"
#include "ui/common/widgets.h"

namespace skewer {
namespace {

constexpr int kStepCount = 5;
// Set against the stride of 204, a width of 176 leaves 28 between neighbours, and each step stands
// 14 higher than the one before.
const Vec2 kStepSize{176, 250};
// From one step to the next.
const Vec2 kStride{204, 14};
const Vec2 kTabSize{200, 60};

void BuildStep(ui::Builder ladder, int index) {
  // Centres the row on the middle step: index 0 gives -2 strides, or (-408, -28), index 2 gives
  // none, and index 4 gives (408, 28).
  const Vec2 offset = kStride * (index - (kStepCount - 1) / 2.0f);
  const bool last = index == kStepCount - 1;
  const auto card = ladder.Image(fmt::format("Step{}", index + 1), last ? "item_4" : "item_3",
                                 ui::At(ui::kCentre, kStepSize, offset));
  auto& slot = card.Add<UIRewardAdSlot>();

  const auto prize = card.Child("RewardItem", ui::At(ui::kTop, Vec2(112), {0, -18}));
  prize.Image("Disc", "circle", ui::Fill(-4), theme::kWhite.WithAlpha(0.35f));
  // The negative inset lets the rays reach 40 beyond the prize. They lie over the disc and under
  // the icon.
  slot.m_GlowTR = prize.Image("GlowImage", "rays", ui::Fill(-40), theme::kCream);
  slot.m_IconImage = prize.Image("RewardItem", "", ui::Fill(6));
  slot.m_AmountText =
      card.Label("RewardAmountText", "", theme::kTitle.OneLine(), ui::At(ui::kTop, {150, 44}, {0, -126}));

  const auto button = widgets::PriceButton(card, "WatchButton", "icon_play", "", {"ads_button_B", theme::kLabel},
                                           ui::At(ui::kBottom, {156, 58}, {0, 16}));
  slot.m_ReceiveBtn = button;
  // Found by name among the button's children, so it depends on what PriceButton calls its label.
  slot.m_BtnText = button["Label"];
  slot.m_ReceivedTR = BuildReceivedStamp(card, "Received", ui::At(ui::kBottom, Vec2(64), {0, 14}));
  slot.m_CanReceiveTR = BuildClaimableRing(card, "CanReceiveFrame");
  // Leads over from the step before, so the first has none. It spans -34 to 6 from the card's left
  // edge, which puts its centre at -14, the middle of the gap of 28.
  if (index > 0) card.Image("Arrow", "icon_right", ui::At(ui::kLeft, Vec2(40), {-34, 0}));
}

}  // namespace

ui::Builder BuildRewardAdPopup(ui::Builder parent) {
  const auto popup = widgets::Popup(parent, "RewardAdPopup", "ui_ladder_title", {1110, 560});
  auto& ladders = popup.root.Add<UIRewardADPopup>();

  // No row, because the chosen tab is brought to the front and must keep its place.
  const auto top = popup.body.Child("Top", ui::Band(ui::kTop, kTabSize.y));
  const auto tabs = top.Child("Tabs").With<ui::ToggleGroup>();
  widgets::Tab(tabs, "GoldTab", "name_gold", ui::At(ui::kLeft, kTabSize));
  widgets::Tab(tabs, "BillTab", "name_bill", ui::At(ui::kLeft, kTabSize, {kTabSize.x + theme::kSmallGap, 0}));
  ladders.m_ToggleTR = tabs;

  // The timer and its clock take up 8 + 170 + 20 = 198 from the right, so the caption ends 8 short
  // of them.
  widgets::Text(top, "ResetCaption", "ui_ladder_reset_in", theme::kCaption.Right().OneLine(),
                ui::At(ui::kRight, {300, 40}, {-206, 0}));
  const auto timer = top.Image("Timer", "well_dark", ui::At(ui::kRight, {170, 42}, {-8, 0}));
  timer.Image("Clock", "sign_clock", ui::At(ui::kLeft, Vec2(50), {-20, 0}));
  ladders.m_ResetTimeText = timer.Label("Text", "", theme::kLabel.Sized(24).OneLine(), ui::Fill({32, 0, 8, 0}));

  // Starts 12 below the tabs and leaves 36 at the bottom for the hint, which is 28 high.
  const auto ladder = popup.body.Image("Steps", "well_paper", ui::Fill({0, kTabSize.y + 12, 0, 36}));
  for (int index = 0; index < kStepCount; ++index) BuildStep(ladder, index);
  // The cards are direct children in the order of the steps; another child put in here would mix
  // with them.
  ladders.m_SlotListTR = ladder;

  widgets::Text(popup.body, "Hint", "ui_ladder_hint", theme::kCaption.OneLine(), ui::Band(ui::kBottom, 28));
  ladders.m_CloseBtn = widgets::CloseButton(popup.panel);
  // Handed back hidden, so whoever opens the popup has to wake its root.
  return popup.root.Hidden();
}

}  // namespace skewer
