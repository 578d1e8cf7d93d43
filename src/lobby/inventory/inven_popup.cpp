/*
 * Opens and closes the inventory and passes the work on to its two panels, the left one first. The
 * chosen tab lives in the right panel, which sets the left one to the same kind.
 */
#include "lobby/inventory/inven_popup.h"

#include "lobby/book/book_popup.h"
#include "lobby/frame/lobby_panel.h"
#include "platform/ui.h"
#include "player/belongings.h"

namespace skewer {

UIInvenPopup& Inventory() { return Lobby().UILobbyMainPopUp().UIInvenPopup(); }

void UIInvenPopup::OnCreate() { BookBtn->onClick.Subscribe(this, &UIInvenPopup::OnClickBookPopup); }

void UIInvenPopup::ShowMainPopUp() {
  GetNode().SetActive(true);
  m_invenLeft->ShowEquipItem();
  m_invenRight->ShowInvenList(false);
  SetUpBookRedDot();
}

void UIInvenPopup::HideMainPopUp() { GetNode().SetActive(false); }

void UIInvenPopup::ChooseSkillTab() {
  m_invenLeft->m_ItemType = m_invenRight->m_CurSelectItemType = IT_SKILL;
  // Silently, so that no list is filled yet; ShowMainPopUp does that from the kind set above.
  m_invenRight->GetMenuToggle(UIInvenRight::kSkillTab)->m_toggle->SetOnSilently(true);
}

void UIInvenPopup::SetUpBookRedDot() {
  // Food has no tab in the inventory, so what is unseen of it is marked on the book button.
  if (const auto dot = BookBtn->GetNode().FindChild("LedDot")) dot->SetActive(belongings::HasUnseen(IT_FOOD));
}

void UIInvenPopup::OnClickBookPopup() { LobbyPopups().UILobbyMainPopUpBook().ShowPopUp(); }

}  // namespace skewer
