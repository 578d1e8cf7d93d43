/*
 * Shows an item's picture on a small card and lets the player pick one as the profile's icon. The
 * chosen id lives in the user data, and SetupCardSlot derives the lock and the selection mark from
 * it. A tap updates the card, then the chooser, then the profile views, and saves last.
 */
#include "lobby/cards/icon_card.h"

#include <fmt/core.h>

#include "data/tables/item_tables.h"
#include "framework/game_manager.h"
#include "framework/resources_manager.h"
#include "lobby/frame/lobby_panel.h"
#include "lobby/profile/icon_popup.h"
#include "lobby/profile/user_info_panel.h"
#include "platform/ui.h"
#include "player/belongings.h"
#include "player/user_manager.h"

namespace skewer {

void UIItemCardBase::InitCard() {
  if (!m_iconImage) m_iconImage = GetNode().Child("IconImage").Get<ui::Image>();
  m_bIsInitalized = true;
}

void UIItemCardBase::SetupCardSlot(const ItemDataBase* row) {
  if (!m_bIsInitalized) InitCard();
  if (!row) return;
  m_ItemData = row;
  m_iconImage->sprite = IconSprite(row->icon_name);
  m_iconImage->GetNode().SetActive(true);
}

// The guard keeps a repeated call from subscribing the button again. The picture stays hidden
// until SetupCardSlot gets a row.
void UIItemIconCard::InitCard() {
  if (m_bIsInitalized) return;
  UIItemCardBase::InitCard();
  m_Button->onClick.Subscribe(this, &UIItemIconCard::OnClickSelectButton);
  m_iconImage->GetNode().SetActive(false);
}

void UIItemIconCard::SetupCardSlot(const ItemDataBase* row) {
  UIItemCardBase::SetupCardSlot(row);
  if (!row) return;
  GetNode().SetName(fmt::format("Icon{}", row->id));
  const bool chosen = row->id == Game().UserManager().m_UserInfoData.iconID;
  // The icon in use is unlocked even if its item is not owned.
  chosen || belongings::Owns(row->id) ? UnLock() : Lock();
  chosen ? CardSelect() : CardRelease();
}

void UIItemIconCard::CardSelect() {
  // The id comes from the stored row, so the card must have been filled before.
  Game().UserManager().m_UserInfoData.iconID = m_ItemData->id;
  m_bIsSelect = true;
  m_SelectTR->SetActive(true);
}

// Takes off the mark and clears the chooser's selected card, but leaves iconID as it is.
void UIItemIconCard::CardRelease() {
  m_bIsSelect = false;
  m_SelectTR->SetActive(false);
  m_iconImage->color = Color::White();
  LobbyPopups().IconPopup().SetSelectIconCard(nullptr);
}

void UIItemIconCard::Lock() { m_LockTR->SetActive(true); }

void UIItemIconCard::UnLock() { m_LockTR->SetActive(false); }

void UIItemIconCard::OnClickSelectButton() {
  // The lock has no flag of its own: whether its node is active is what refuses the tap.
  if (!m_ItemData || m_LockTR->IsActive()) return;
  m_bIsSelect ? CardRelease() : CardSelect();
  UIIconPopup& chooser = LobbyPopups().IconPopup();
  // This has to follow the toggle, since CardRelease hands the chooser a null card and would undo
  // it.
  chooser.SetSelectIconCard(this);
  chooser.OnClickCloseButton();
  RefreshProfileViews();
  Game().UserManager().SaveUserInfo();
}

}  // namespace skewer
