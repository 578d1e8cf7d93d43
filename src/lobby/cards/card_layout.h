#pragma once

#include "ui/common/widgets.h"

namespace skewer {

class UICustomCard;
class UICustomSlot;

// Every card is drawn for this size. Scale its node for a larger one.
inline const Vec2 kCardSize{138, 172};

// Templates for the entries of a grid: a UICustomCardFoodItem of kCardSize, and a square UIItemIconCard.
Node& BuildFoodCard(Node& parent);
Node& BuildIconCard(Node& parent);

// A UICustomSlotReward for an item, and one for an amount of goods, which has no rating or name.
ui::Builder BuildRewardCard(ui::Builder parent, std::string name, Vec2 position = Vec2(0));
ui::Builder BuildGoodsRewardCard(ui::Builder parent, std::string name, Vec2 position = Vec2(0));

// A UICustomCard that is only looked at, `scale` times as large as those of a list.
ui::Builder BuildShowcaseCard(ui::Builder parent, Vec2 anchor, Vec2 centre, float scale);

// The parts that cards are made of.
namespace card_parts {

// Gives a node the button and the children that its card looks for.
void Dress(ui::Builder node, UICustomCard& card);
template <typename Card>
ui::Builder ListCard(Node& parent) {
  const auto node = ui::Builder(parent).Child("Card", ui::At(ui::kCentre, kCardSize));
  Dress(node, node.Add<Card>());
  widgets::RedDot(node).Put(ui::At(ui::kTopRight, Vec2(26), {10, 12}));
  return node;
}

// The row of rating stars across the foot of the picture.
void Stars(ui::Builder node, UICustomSlot& slot);
// "UnLock", which fades its parent under a padlock.
ui::Builder Lock(ui::Builder node);
// "Select", a ring around its parent.
ui::Builder SelectRing(ui::Builder node);
// "Equip", a tick on a green disc.
ui::Builder Tick(ui::Builder node, const ui::Place& place);
// A tappable square with an "IconImage".
ui::Builder PictureTile(ui::Builder parent, std::string name, const ui::Place& place);

}  // namespace card_parts
}  // namespace skewer
