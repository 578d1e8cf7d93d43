/*
 * Draws the two kinds of emoji card and passes their taps to EmojiPopup, which holds the current
 * slot and changes the saved ids. A list card takes its state afresh from the player's belongings
 * and emojiIDs whenever it is filled. A slot card keeps its own selected flag, which has to agree
 * with the popup's choice, so both sides call ShowSelected.
 */
#include "lobby/emoji/emoji_cards.h"

#include <fmt/core.h>

#include "data/tables/item_tables.h"
#include "framework/game_manager.h"
#include "lobby/emoji/emoji_popup.h"
#include "lobby/frame/lobby_panel.h"
#include "platform/ui.h"
#include "player/belongings.h"
#include "player/user_manager.h"

namespace skewer {

void UIItemEmojiCard::OnCreate() { m_CardButton->onClick.Subscribe(this, &UIItemEmojiCard::OnClickCard); }

// A null row ends after the base class has handled it. The tick needs ownership as well as a place
// in emojiIDs, and an emoji in several slots is ticked just the same.
void UIItemEmojiCard::SetupCardSlot(const ItemDataBase* row) {
  UIItemCardBase::SetupCardSlot(row);
  if (!row) return;
  GetNode().SetName(fmt::format("Emoji{}", row->id));
  const bool owned = belongings::Owns(row->id);
  const bool equipped = owned && std::ranges::count(Game().UserManager().m_UserInfoData.emojiIDs, row->id) > 0;
  equipped ? SetupEquipItem() : SetupNonEquipItem();
  owned ? UnLock() : Lock();
}

void UIItemEmojiCard::ShowEquipped(bool equipped) {
  m_EquipTR->SetActive(equipped);
  m_NonEquipTR->SetActive(!equipped);
}

void UIItemEmojiCard::Lock() {
  m_CardButton->SetInteractable(false);
  m_LockPanelTR->SetActive(true);
}

void UIItemEmojiCard::UnLock() {
  m_CardButton->SetInteractable(true);
  SetUnLockCard();
}

void UIItemEmojiCard::SetUnLockCard() {
  m_LockPanelTR->SetActive(false);
  m_iconImage->color = Color::White();
}

// SetUnLockCard whitens the icon, so the tint has to come after it.
void UIItemEmojiCard::SetUpEquipItem(int) {
  SetUnLockCard();
  m_iconImage->color = m_ChoiceColor;
}

// The popup goes first because it may change the saved ids from which the refill works out the
// tick.
void UIItemEmojiCard::OnClickCard() {
  LobbyPopups().EmojiPopup().SetSelectEmojiCard(this);
  SetupCardSlot(m_ItemData);
}

// The check comes before the subscription, so that an initialised slot does not subscribe its
// handler again.
void UIItemEmojiEquipCard::InitCard() {
  if (m_bIsInitalized) return;
  UIItemCardBase::InitCard();
  m_EmojiButton->onClick.Subscribe(this, &UIItemEmojiEquipCard::OnClickEquipCard);
  m_iconImage->GetNode().SetActive(false);
}

void UIItemEmojiEquipCard::Setup(const ItemDataBase* row, int slotIdx) {
  SetupCardSlot(row);
  m_SlotIdx = slotIdx;
}

// The popup clears the slot it held before, which may be this one, so the ring is switched on
// last.
void UIItemEmojiEquipCard::CardSelect() {
  LobbyPopups().EmojiPopup().SetSelectEquipCard(this);
  ShowSelected(true);
}

void UIItemEmojiEquipCard::CardRelease() {
  LobbyPopups().EmojiPopup().SetSelectEquipCard(nullptr);
  ShowSelected(false);
}

void UIItemEmojiEquipCard::OnClickEquipCard() { m_bIsSelect ? CardRelease() : CardSelect(); }

// It does not call the popup, so SetSelectEquipCard can use it on the old slot without being
// called back.
void UIItemEmojiEquipCard::ShowSelected(bool selected) {
  m_bIsSelect = selected;
  m_SelectTR->SetActive(selected);
  m_iconImage->color = selected ? m_ChoiceColor : Color::White();
}

}  // namespace skewer
