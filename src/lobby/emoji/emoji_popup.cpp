/*
 * Runs the choice of emojis for a match in two steps: a slot is selected, then a list card fills
 * it. The equipped ids live in the user's record, and slots and ticks are redrawn from there.
 * ShowPopUp fills everything anew at each opening, while SetUpList builds the list once and
 * records the tinted cards. Cards call back into the two SetSelect methods, which share
 * m_SelectEquipCard.
 */
#include "lobby/emoji/emoji_popup.h"

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "lobby/emoji/emoji_cards.h"
#include "lobby/frame/list_entries.h"
#include "lobby/frame/lobby_panel.h"
#include "lobby/profile/user_info_popup.h"
#include "platform/ui.h"
#include "player/user_manager.h"
#include "ui/common/language_text.h"
#include "ui/common/punch.h"

namespace skewer {
namespace {

// A reference into the user's record, so an assignment through it is what SaveUserInfo then saves.
std::vector<int>& EquippedIds() { return Game().UserManager().m_UserInfoData.emojiIDs; }

}  // namespace

// Reached from OnCreate, ShowPopUp and SetUpList, whichever is first; the flag keeps the handlers
// from being subscribed twice.
void EmojiPopup::Init() {
  if (std::exchange(bIsInit, true)) return;
  m_EquipEmojiCard = m_equipEmojisTR->FindAllBelow<UIItemEmojiEquipCard>(Search::All);
  for (const auto& slot : m_EquipEmojiCard) slot->InitCard();
  m_CloseBtn->onClick.Subscribe(this, &EmojiPopup::OnClickCloseBtn);
}

void EmojiPopup::ShowPopUp() {
  Init();
  Open();
  // Drops a slot still selected when the popup was last closed, and sets the hint back to the
  // first step.
  SetSelectEquipCard(nullptr);
  SetupEquipEmojis();
  SetupEmojiList();
}

// The record must hold at least as many ids as there are slots, since at() throws beyond its end.
void EmojiPopup::SetupEquipEmojis() {
  for (int i = 0; i < std::ssize(m_EquipEmojiCard); ++i) {
    m_EquipEmojiCard[i]->Setup(Game().DataManager().GetItemData(EquippedIds().at(i)), i);
  }
}

void EmojiPopup::SetupEmojiList() {
  const auto rows = Game().DataManager().GetItemDatas(IT_EMOJI);
  m_EmojiList = ListEntries<UIItemEmojiCard>(*m_emojiListContentTR, m_uiEmojiPref, rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) m_EmojiList[i]->SetupCardSlot(rows[i]);
}

void EmojiPopup::SetUpList() {
  Init();
  SetSelectEquipCard(nullptr);
  if (!std::exchange(m_bOnceSetup, true)) {
    SetupEmojiList();
    m_EquipEmojiCardList.assign(m_EquipEmojiCard.size(), nullptr);
  }
  int slot = 0;
  for (const int id : EquippedIds()) {
    const auto card = std::ranges::find(m_EmojiList, id, [](const auto& each) { return each->ItemData()->id; });
    if (card == m_EmojiList.end()) continue;
    m_EquipEmojiCard.at(slot)->Setup((*card)->ItemData(), slot);
    (*card)->SetUpEquipItem(slot);
    m_EquipEmojiCardList[slot++] = *card;
  }
}

void EmojiPopup::SetSelectEquipCard(UIItemEmojiEquipCard* card) {
  if (m_SelectEquipCard) m_SelectEquipCard->ShowSelected(false);
  m_SelectEquipCard = card;
  m_hintText->SetupText(card ? "ui_emoji_pick_emoji" : "ui_emoji_pick_slot");
}

void EmojiPopup::SetSelectEmojiCard(UIItemEmojiCard* card) {
  if (!m_SelectEquipCard) return Punch::Play(m_hintText->GetNode());
  // The list of tinted cards is empty unless SetUpList has run, so after ShowPopUp alone an emoji
  // may go into a second slot.
  if (!card || std::ranges::count(m_EquipEmojiCardList, Ref(card)) > 0) return;
  // Taken as a reference because CardRelease below makes m_SelectEquipCard null, while the punch
  // still needs the slot.
  UIItemEmojiEquipCard& slot = *m_SelectEquipCard;
  EquippedIds().at(slot.SlotIdx()) = card->ItemData()->id;
  Game().UserManager().SaveUserInfo();
  slot.SetupCardSlot(card->ItemData());
  slot.CardRelease();
  Punch::Play(slot.m_iconImage->GetNode());
  // The whole list is refilled, as the emoji just replaced may have lost its last slot and with it
  // its tick.
  SetupEmojiList();
  // The profile lies behind this popup, and must be right however this one is closed.
  LobbyPopups().UserInfoPopup().SetupEmojis();
}

}  // namespace skewer
