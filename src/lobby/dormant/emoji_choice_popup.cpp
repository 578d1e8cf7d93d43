/*
 * Lets the player put an emoji into a selected slot and saves the choice at once. Slots and list
 * entries are the same type and differ in the callback that the popup gives them. The equipped ids
 * sit in the user data, where the position of an id is the index of its slot. After a change the
 * touched items are set up again, because their marks and callbacks hold the old id.
 */
#include "lobby/dormant/emoji_choice_popup.h"

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "framework/resources_manager.h"
#include "lobby/frame/list_entries.h"
#include "platform/ui.h"
#include "player/belongings.h"
#include "player/user_manager.h"

namespace skewer {
namespace {

// A reference, so writing through it changes the user data itself.
std::vector<int>& EquippedIds() { return Game().UserManager().m_UserInfoData.emojiIDs; }

void ShowMark(const Ref<ui::Image>& mark, bool shown) {
  if (mark) mark->GetNode().SetActive(shown);
}

}  // namespace

void UIEmojiItem::OnCreate() { m_selectButton->onClick.Subscribe(this, &UIEmojiItem::OnClickSelectButton); }

void UIEmojiItem::Setup(int emojiID, Completion<> onClickFunc) {
  m_emojiID = emojiID;
  m_onClickFunc = std::move(onClickFunc);
  m_emojiData = Game().DataManager().GetItemData(IT_EMOJI, emojiID);
  m_iconImage->GetNode().SetActive(m_emojiData != nullptr);
  if (m_emojiData) {
    m_iconImage->sprite = IconSprite(m_emojiData->icon_name);
    m_noEquipImage->GetNode().SetActive(true);
  }
  ShowMarks();
}

void UIEmojiItem::ShowMarks() {
  const auto slot = std::ranges::find(EquippedIds(), m_emojiID);
  // An empty slot holds an id without a row, which would be found among the equipped ids; testing
  // m_emojiData keeps the empty choice unmarked.
  const bool equipped = m_emojiData && slot != EquippedIds().end();
  ShowMark(m_selectImage, m_IsSelect);
  ShowMark(m_noSelectImage, !m_IsSelect);
  ShowMark(m_noHaveImage, m_emojiData && !belongings::Owns(m_emojiID));
  ShowMark(m_equipImage, equipped);
  // Slots are numbered from 1: with ids 7 and 4 equipped, emoji 4 shows "2".
  if (m_equipIdxText) m_equipIdxText->text = equipped ? std::to_string(slot - EquippedIds().begin() + 1) : "";
}

void UIEmojiPopup::OnCreate() {
  // There must be at least as many equipped ids as slots, since at() throws for a missing one.
  for (std::size_t i = 0; i < m_curEquipEmojis.size(); ++i) SetupSlot(*m_curEquipEmojis[i], EquippedIds().at(i));
  m_closeButton->onClick.Subscribe(this, &UIEmojiPopup::OnClickCloseButton);
}

void UIEmojiPopup::Setup() {
  const auto emojis = Game().DataManager().GetItemDatas(IT_EMOJI);
  // One entry more than there are emojis: 20 emojis give 21 entries, with id 0 in front and row 0
  // in entry 1.
  m_emojiList = ListEntries<UIEmojiItem>(*m_emojiListContentTR, m_itemTemplate, emojis.size() + 1);
  SetupEntry(*m_emojiList.front(), 0);
  for (std::size_t row = 0; row < emojis.size(); ++row) SetupEntry(*m_emojiList[row + 1], emojis[row]->id);
  ui::RebuildLayout(*m_emojiListContentTR);
}

void UIEmojiPopup::SetupSlot(UIEmojiItem& slot, int emojiID) {
  slot.Setup(emojiID, {this, [this, &slot, emojiID] { OnClickEquipEmojiButton(slot, emojiID); }});
}

void UIEmojiPopup::SetupEntry(UIEmojiItem& item, int emojiID) {
  item.Setup(emojiID, {this, [this, &item, emojiID] { OnClickEmojiButton(item, emojiID); }});
}

void UIEmojiPopup::OnClickEquipEmojiButton(UIEmojiItem& slot, int emojiID) {
  for (const auto& each : m_curEquipEmojis) {
    const bool tapped = each == &slot;
    // At most one slot stays selected, and tapping the selected one again deselects it.
    each->m_IsSelect = tapped && !each->m_IsSelect;
    SetupSlot(*each, tapped ? emojiID : each->m_EmojiID());
  }
}

void UIEmojiPopup::OnClickEmojiButton(UIEmojiItem& item, int emojiID) {
  const auto selected = std::ranges::find_if(m_curEquipEmojis, [](const auto& slot) { return slot->m_IsSelect; });
  if (selected == m_curEquipEmojis.end()) return;
  // Id 0 is exempt, so several slots can be empty at once.
  if (emojiID != 0 && std::ranges::count(EquippedIds(), emojiID) > 0) return;

  // With ids 3, 5, 0 and the second slot selected, tapping 8 gives 3, 8, 0 and a previousId of 5.
  const int previousId = std::exchange(EquippedIds().at(selected - m_curEquipEmojis.begin()), emojiID);
  Game().UserManager().SaveUserInfo();
  (*selected)->m_IsSelect = false;
  SetupSlot(**selected, emojiID);
  SetupEntry(item, emojiID);
  // The entry of the emoji that was replaced is redrawn too, or it would still show itself as
  // equipped.
  for (const auto& entry : m_emojiList) {
    if (entry->m_EmojiID() == previousId) SetupEntry(*entry, previousId);
  }
}

void UIEmojiPopup::OnClickCloseButton() { GetNode().SetActive(false); }

}  // namespace skewer
