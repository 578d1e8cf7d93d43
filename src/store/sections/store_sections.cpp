/*
 * Connects the store's tabs and fills the slots of the box section and of the gold and bill
 * section. Both sections collect their slots by type in OnCreate and match them with offers in
 * Setup, so Setup before OnCreate would fill nothing.
 */
#include "store/sections/store_sections.h"

#include "framework/sound/sound_manager.h"
#include "lobby/frame/lobby_panel.h"
#include "lobby/main_popups/store_main_popup.h"
#include "platform/ui.h"
#include "platform/ui/button.h"
#include "store/offers.h"
#include "store/slots/box_slots.h"
#include "store/slots/goods_slots.h"
#include "ui/common/theme.h"

namespace skewer {

void UIStoreMenuList::Init() {
  m_menuButtons = GetNode().FindAllBelow<ui::Button>();
  for (int i = 0; i < std::ssize(m_menuButtons); ++i) {
    // The index is captured by value and is the button's position in the search result, so the
    // buttons must stand in the order of the sections.
    m_menuButtons[i]->onClick.Subscribe(this, [this, i] { OnClickMenuButtons(i); });
  }
}

void UIStoreMenuList::SetupMenuButtons(int menuIdx) {
  // Does nothing if the tab is already marked. The initial -1 matches no tab, so the first call
  // sets all sprites.
  if (std::exchange(m_markedIdx, menuIdx) == menuIdx) return;
  for (int i = 0; i < std::ssize(m_menuButtons); ++i) {
    m_menuButtons[i]->GetNode().Get<ui::Image>().sprite =
        Sprites::Get(i == menuIdx ? theme::kHighlight.sprite : theme::kPlain.sprite);
  }
}

void UIStoreMenuList::OnClickMenuButtons(int menuIdx) {
  PlayClick();
  // The click only moves the content; the mark changes when SetupMenuButtons is called.
  Lobby().UILobbyMainPopUp().StorePopup->MoveContent(menuIdx);
}

void UIStoreSpecialBox::OnCreate() {
  m_storeRandomBox = GetNode().FindAllBelow<StoreRandomBox>(Search::All);
  m_storeGrumItem = GetNode().FindAllBelow<UIStoreItemBox_Grume>(Search::All);
}

void UIStoreSpecialBox::Setup() {
  FillSlots(m_storeRandomBox, BillBoxOffers());
  FillSlots(m_storeGrumItem, OffersOf(SIT_FRONT_ADS));
}

void UIStoreGoldAndBill::OnCreate() {
  m_uIStoreItemBox_Bills = GetNode().FindAllBelow<UIStoreItemBox_Bill>(Search::All);
  m_uiStoreGolds = GetNode().FindAllBelow<UIStoreItemBox_Gold>(Search::All);
}

void UIStoreGoldAndBill::Setup() {
  FillSlots(m_uIStoreItemBox_Bills, OffersOf(SIT_BILL));
  FillSlots(m_uiStoreGolds, OffersOf(SIT_GOLD));
}

}  // namespace skewer
