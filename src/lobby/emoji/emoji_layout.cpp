/*
 * Builds the emoji popup's node tree and hands its parts to the components that drive them. The
 * slots stand in a row at the top, the hint below them and a scrolling list at the bottom. Slots
 * are made here, while the list starts without cards and gets only the function that makes one.
 * EmojiPopup later calls for as many as there are emojis.
 */
#include "lobby/emoji/emoji_layout.h"

#include "lobby/cards/card_layout.h"
#include "lobby/emoji/emoji_cards.h"
#include "lobby/emoji/emoji_popup.h"
#include "lobby/profile/profile_layout.h"
#include "player/records/user_info_data.h"
#include "ui/common/language_text.h"
#include "ui/common/punch.h"
#include "ui/common/widgets.h"

namespace skewer {
namespace {

constexpr Color kChoice = theme::kWhite.WithAlpha(0.45f);
const Vec2 kTileSize(106, 110);

// Node names count from one, so index 0 becomes EmojiSlot1. The punch on the icon is for
// EmojiPopup, which plays it when an emoji lands in the slot.
void BuildSlot(ui::Builder row, int index) {
  const auto tile = card_parts::PictureTile(row, "EmojiSlot" + std::to_string(index + 1), ui::Sized(120, 124));
  tile["IconImage"].With<Punch>(1.4f);
  auto& slot = tile.Add<UIItemEmojiEquipCard>();
  slot.m_EmojiButton = tile;
  slot.m_SelectTR = card_parts::SelectRing(tile);
  slot.m_ChoiceColor = kChoice;
}

Node& BuildEmojiCard(Node& parent) {
  const auto tile = card_parts::PictureTile(parent, "EmojiCard", ui::At(ui::kCentre, kTileSize));
  auto& card = tile.Add<UIItemEmojiCard>();
  card.m_CardButton = tile;
  card.m_NonEquipTR = tile.Image("Plain", "item_1");
  // The plate is made after the tile's own picture, so it is moved to the front of the children to
  // lie beneath it.
  card.m_NonEquipTR->SetSiblingIndex(0);
  card.m_EquipTR = card_parts::Tick(tile, ui::At(ui::kBottomRight, Vec2(36), {4, -2}));
  card.m_LockPanelTR = card_parts::Lock(tile);
  card.m_ChoiceColor = kChoice;
  return tile.GetNode();
}

}  // namespace

ui::Builder BuildEmojiPopup(ui::Builder parent) {
  const auto parts = widgets::Popup(parent, "EmojiPopup", "name_emoji", {800, kProfileHeight});
  auto& popup = parts.root.Add<EmojiPopup>();

  const auto slots = parts.body.Row("Slots", {.spacing = theme::kMargin}, ui::Band(ui::kTop, 124, {0, 24, 0, 0}));
  popup.m_equipEmojisTR = slots;
  // EmojiPopup reads one saved id for each slot by index, so the number built follows the record's
  // own constant.
  for (int i = 0; i < UserInfoData::kEmojiSlotCount; ++i) BuildSlot(slots, i);
  // The slots end at 24 + 124 = 148 from the top, and the hint starts at 164, which leaves a gap
  // of 16.
  popup.m_hintText = widgets::Text(parts.body, "Hint", "ui_emoji_pick_slot", theme::kBody.OneLine(),
                                   ui::Band(ui::kTop, 36, {0, 164, 0, 0}))
                         .With<Punch>(1.15f);

  const auto well = parts.body.Image("Well", "well_paper", ui::Band(ui::kBottom, 276));
  popup.m_emojiListContentTR = widgets::ScrollGrid(
      well, "EmojiList", {.cell = kTileSize, .spacing = Vec2(12), .padding = Insets::All(12)}, ui::Fill(4));
  popup.m_uiEmojiPref = BuildEmojiCard;
  popup.m_CloseBtn = widgets::CloseButton(parts.panel);
  return parts.root.Hidden();
}

}  // namespace skewer
