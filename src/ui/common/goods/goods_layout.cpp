/*
 * Builds the row of currency counters and the pool of icons that fly to them. The references that
 * UIGoods needs are filled in here, while its plus buttons are found later by node name. The
 * flying icons become children of the panel, which is where it takes its pool from.
 */
#include "ui/common/goods/goods_layout.h"

#include "ui/common/goods/fly_goods_panel.h"
#include "ui/common/goods/goods_counters.h"
#include "ui/common/widgets.h"

namespace skewer {
namespace {

constexpr float kIconSize = 58;
constexpr float kPlusSize = 42;

// Three times the panel's default m_OnceCount of 10.
constexpr int kFlyingIcons = 30;
constexpr float kFlightSeconds = 0.55f;
constexpr float kFlightSpread = 90;

// The icon overlaps the left end of the well that holds the amount.
ui::Builder BuildCounter(ui::Builder row, const std::string& name, std::string_view icon, bool canBuy) {
  const float plusRoom = canBuy ? kPlusSize : 0;
  // Gold and bill come to 174 + 42 = 216 and grume points to 174, so 606 of the 640 in
  // kGoodsCountersSize are used and 34 remain for the two gaps.
  auto counter = row.Child(name, ui::Width(174 + plusRoom));
  auto well = counter.Image(name + "Button", "well_dark", ui::Fill({kIconSize / 2, 6, 0, 6}));
  // The well starts at 29, so an inset of 33 puts the text at 62, just past the icon's right edge
  // at 58.
  well.Label("Amount", "", theme::kLabel.Sized(23).Right().OneLine(),
             ui::Fill({kIconSize / 2 + 4, 0, plusRoom + 14, 0}));
  if (canBuy) {
    auto plus = well.Image("PlusButton", theme::kConfirm.sprite, ui::At(ui::kRight, Vec2(kPlusSize + 6)));
    plus.Image("Icon", "icon_plus", ui::At(ui::kCentre, {28, 28}, {0, 3}));
    widgets::Tappable(plus);
  }
  // Added after the well, so that it is drawn over it.
  counter.Image("Icon", icon, ui::At(ui::kLeft, Vec2(kIconSize)));
  return counter;
}

}  // namespace

ui::Builder BuildGoodsCounters(ui::Builder parent, const ui::Place& place) {
  auto row = parent.Row("UIGoods", {.spacing = theme::kGap, .align = ui::kRight}, place);
  auto& goods = row.Add<UIGoods>();

  auto gold = BuildCounter(row, "Gold", "coinB", true);
  goods.goldImage = gold["Icon"];
  goods.goldText = gold;
  auto bill = BuildCounter(row, "Bill", "coinC", true);
  goods.billImage = bill["Icon"];
  goods.billText = bill;
  auto grume = BuildCounter(row, "GrumePoint", "coinA", false);
  goods.grumePointImage = grume["Icon"];
  goods.grumePointText = grume;
  return row;
}

ui::Builder BuildFlyGoodsPanel(ui::Builder parent) {
  auto panel = parent.Child("UIFlyGoodsPanel", ui::Sized(0, 0));
  panel.Add<UIFlyGoodsPanel>().m_fRangeMultiply = kFlightSpread;
  for (int i = 0; i < kFlyingIcons; ++i) {
    auto icon = panel.Image("FlyingIcon", "", ui::Sized(kIconSize, kIconSize)).Hidden();
    icon.Add<UIGoodsMoveEffect>().m_fDestinationLength = kFlightSeconds;
  }
  return panel;
}

}  // namespace skewer
