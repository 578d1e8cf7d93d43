/*
 * Builds the lobby's cards from shared parts. The builders lay out nodes, add a slot or card
 * component and store in it nodes it works with, while pictures and texts start empty. Other nodes
 * are reached by name, such as "Count" and "UnLock/Padlock", so renaming one breaks its lookup.
 * The order of calls matters: Face sets the icon that Stars needs, and siblings added later are
 * drawn on top.
 */
#include "lobby/cards/card_layout.h"

#include "lobby/cards/custom_card.h"
#include "lobby/cards/icon_card.h"
#include "ui/common/widgets.h"

namespace skewer {
namespace {

constexpr ui::TextStyle kName = theme::kBody.Sized(16);
// Shared by halo and icon, so the halo, 92 across, shows as a rim of 5 around the icon's 82.
const Vec2 kPictureCentre(0, 21);
const ui::Place kFoot = ui::Band(ui::kBottom, 28, {9, 0, 9, 15});

// The frame, the picture in its halo, and the rating's letter.
void Face(ui::Builder node, UICustomSlot& slot) {
  slot.m_backgroundImage = node.Image("Frame", "item_back_Large");
  node.Image("Halo", "circle", ui::At(ui::kCentre, Vec2(92), kPictureCentre), theme::kWhite.WithAlpha(0.4f));
  slot.m_iconImage = node.Image("Icon", "", ui::At(ui::kCentre, Vec2(82), kPictureCentre));
  slot.m_ratingText = node.Label("Rating", "", theme::kLabel, ui::At(ui::kTopLeft, {32, 36}, {6, -6}));
}

// Gives the label rather than its band, so that a slot can keep it as its text.
ui::Builder Name(ui::Builder node) {
  return node.Child("ItemName", ui::Band(ui::kBottom, 24, {8, 0, 8, 42})).Label("Text", "", kName.OneLine());
}

ui::Builder RewardCard(ui::Builder parent, std::string name, Vec2 position) {
  const auto node = parent.Child(std::move(name), ui::At(ui::kCentre, kCardSize, position));
  auto& slot = node.Add<UICustomSlotReward>();
  Face(node, slot);
  slot.m_CountText = node.Label("Count", "", theme::kLabel.OneLine(), kFoot);
  return node;
}

}  // namespace

namespace card_parts {

void Dress(ui::Builder node, UICustomCard& card) {
  widgets::Tappable(node);
  Face(node, card);

  // The level's text sets its number's size itself, so the whole label is scaled down to the card.
  const auto level = node.Child("LevelInfo", ui::At(ui::kTopRight, {140, 56}, {-9, -7}).Pivot(ui::kTopRight));
  // At half scale, the 140 by 56 box covers 70 by 28 of the card.
  level.GetNode().SetScale(0.5f);
  level.Label("Text", "", theme::Outlined(30).Right().OneLine());

  // From here on, the fill must be looked up by its new name.
  widgets::Gauge(node, "ItemCount", "bar_gold", kFoot)["Fill"].GetNode().SetName("Gaugue");
  Lock(node);
  // Over the lock, so that a player can read what is still to be found.
  Name(node);
  SelectRing(node);
  Tick(node, ui::At(ui::kRight, Vec2(34), {-7, 0}));
}

void Stars(ui::Builder node, UICustomSlot& slot) {
  const auto row = node.Row("Stars", {.spacing = -3}, ui::At(ui::kCentre, {110, 20}, {0, -13}));
  // Right after the icon, and so beneath the rating: with Frame, Halo and Icon at 0 to 2, the row
  // takes 3 and moves Rating to 4.
  row.GetNode().SetSiblingIndex(slot.m_iconImage->GetNode().SiblingIndex() + 1);
  for (int rating = RT_NORMAL; rating <= RT_LEGEND; ++rating) row.Image("Star", "star_on", ui::Sized(20, 20));
  slot.m_starTR = row;
}

ui::Builder Lock(ui::Builder node) {
  const auto lock = node.Image("UnLock", "item_1", ui::Fill(), theme::kPaper.WithAlpha(0.62f));
  lock.Image("Padlock", "icon_lock", ui::At(ui::kBottom, Vec2(34), {0, 11}));
  return lock;
}

ui::Builder SelectRing(ui::Builder node) { return node.Image("Select", "card_select", ui::Fill(-8)).Hidden(); }

// The disc and the check are nested in the outer circle, so the returned node shows or hides them
// all.
ui::Builder Tick(ui::Builder node, const ui::Place& place) {
  const auto tick = node.Image("Equip", "circle", place, theme::kInk);
  tick.Image("Disc", "circle", ui::Fill(3), theme::kGreen).Image("Tick", "icon_check", ui::Fill(2));
  return tick;
}

ui::Builder PictureTile(ui::Builder parent, std::string name, const ui::Place& place) {
  const auto tile = widgets::Tappable(parent.Image(std::move(name), "item_back_Large", place));
  tile.Image("IconImage", "", ui::Fill({14, 11, 14, 17}));
  return tile;
}

}  // namespace card_parts

Node& BuildFoodCard(Node& parent) {
  const auto node = card_parts::ListCard<UICustomCardFoodItem>(parent);
  const auto score = node.Label("Score", "", theme::kSmallLabel.OneLine(), kFoot);
  // In its usual place at the bottom, the padlock would cover the score.
  node["UnLock/Padlock"].Put(ui::At(ui::kTopRight, Vec2(34), Vec2(-6)));
  // Taking the lock's index pushes the lock up by one, so it is drawn over the score.
  score.GetNode().SetSiblingIndex(node["UnLock"].GetNode().SiblingIndex());
  node.Get<UICustomCardFoodItem>().scoreText = score;
  return node.GetNode();
}

Node& BuildIconCard(Node& parent) {
  const auto tile = card_parts::PictureTile(parent, "IconCard", ui::Sized(106, 106));
  auto& card = tile.Add<UIItemIconCard>();
  card.m_Button = tile;
  card.m_LockTR = card_parts::Lock(tile).With<ui::Blocker>();
  const auto ring = card_parts::SelectRing(tile);
  // A child of the ring, so that m_SelectTR shows or hides both at once.
  card_parts::Tick(ring, ui::At(ui::kBottomRight, Vec2(36), {-4, 6}));
  card.m_SelectTR = ring;
  return tile.GetNode();
}

ui::Builder BuildRewardCard(ui::Builder parent, std::string name, Vec2 position) {
  const auto node = RewardCard(parent, std::move(name), position);
  auto& slot = node.Get<UICustomSlotReward>();
  card_parts::Stars(node, slot);
  slot.m_ItemNameText = Name(node);
  return node;
}

ui::Builder BuildGoodsRewardCard(ui::Builder parent, std::string name, Vec2 position) {
  const auto node = RewardCard(parent, std::move(name), position);
  // This card has no name, so the count can take a taller band, 40 instead of 28.
  node["Count"].Put(ui::Band(ui::kBottom, 40, {9, 0, 9, 20}));
  return node;
}

ui::Builder BuildShowcaseCard(ui::Builder parent, Vec2 anchor, Vec2 centre, float scale) {
  const auto holder = parent.Child("Showcase", {.frame = {anchor, anchor}, .position = centre});
  // The holder carries the anchor and the scale, which leaves the card inside at kCardSize with no
  // scale of its own.
  holder.GetNode().SetScale(scale);
  const auto node = holder.Child("ShownCard", ui::At(ui::kCentre, kCardSize));
  card_parts::Dress(node, node.Add<UICustomCard>());
  return node;
}

}  // namespace skewer
