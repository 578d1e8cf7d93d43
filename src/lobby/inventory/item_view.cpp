/*
 * Fills one pool of cards with the rows of whichever item kind is chosen, and handles picking and
 * equipping a card. A change of kind drops the old selection, then SetupList reuses the pool and
 * makes more cards if they run out. A tap stores the card and its row, which EquipSelectItem later
 * reads to change the player's equipment, save it and list the kind afresh.
 */
#include "lobby/inventory/item_view.h"

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "lobby/cards/item_card.h"
#include "lobby/inventory/action_panel.h"
#include "lobby/inventory/inven_popup.h"
#include "platform/ui/scroll_view.h"
#include "player/belongings.h"
#include "player/user_manager.h"

namespace skewer {

void UIItemView::Init() {
  if (std::exchange(m_bInitalized, true)) return;
  for (Node* card : m_ContentTR->Children()) Adopt(*card);
}

void UIItemView::Adopt(Node& card) { m_cards.emplace_back(card.Get<UICustomCardItem>())->SetItemView(*this); }

// Init goes first so that the cards already in the content keep the front places in m_cards.
void UIItemView::CreateSlot(int request) {
  Init();
  for (Node* card : MakeCards(request)) Adopt(*card);
}

void UIItemView::SubBtnPopup(int index, bool bUpgrade) {
  Init();
  HideActionPanel();
  if (m_SelectCardItem) {
    Inventory().Right().ResetSelectCard();
    std::exchange(m_SelectCardItem, nullptr)->ReleaseSelect();
  }
  // Compared before the new kind is stored. Equipping relists the same kind, so the list then
  // stays where the player had scrolled it.
  if (index != m_CurSelectMenuType) GetNode().Get<ui::ScrollView>().ScrollToStart();
  m_CurSelectMenuType = static_cast<EITEM_TYPE>(index);
  if (index == IT_STICK) SetupStickList(bUpgrade);
  if (index == IT_ACC) SetupAccessoriesList(bUpgrade);
  if (index == IT_GAS) SetupGasList(bUpgrade);
  if (index == IT_FOOD) SetupFoodList(false);
}

void UIItemView::SetupList(EITEM_TYPE kind) {
  const DataManager& tables = Game().DataManager();
  const auto rows = tables.GetItemDatas(kind);
  // The pool grows but never shrinks: 8 cards and 12 rows make 4 more, and a later kind with 5
  // rows hides and releases the last 7.
  if (m_cards.size() < rows.size()) CreateSlot(static_cast<int>(rows.size() - m_cards.size()));
  for (std::size_t i = 0; i < m_cards.size(); ++i) {
    // A food that is not displayed hides its card instead of being skipped, so card i still stands
    // for row i.
    const bool shown = i < rows.size() && (kind != IT_FOOD || tables.GetFoodData(rows[i]->id)->is_display);
    m_cards[i]->GetNode().SetActive(shown);
    shown ? m_cards[i]->ShowAsListed(*rows[i]) : m_cards[i]->ReleaseCard();
  }
}

void UIItemView::OnClickButtonRect(Node& rect) {
  if (m_EquipRectTarget == &rect) return m_EquipRect->SetActive(true);
  m_SelectCardItem = rect.Get<UICustomCardItem>();
  m_UICardItemData = m_SelectCardItem->ItemData();
  const OwnedItem* equipped =
      m_UICardItemData ? Game().UserManager().m_UserInfoData.Equipment(m_UICardItemData->item_type) : nullptr;
  // Without a row `equipped` is null, so the test ends before the row's id is read.
  m_EquipRect->Get<UIItemActionButtonPanel>().OfferEquip(!equipped || !*equipped ||
                                                         (*equipped)->id != m_UICardItemData->id);
  PointAt(rect);
}

void UIItemView::EquipSelectItem() {
  const ItemDataBase* row = m_UICardItemData;
  if (!row) return;
  UserManager& player = Game().UserManager();
  OwnedItem* equipment = player.m_UserInfoData.Equipment(row->item_type);
  const OwnedItem owned = belongings::Find(row->id);
  // Stops when the kind has no equipment slot or the player does not own the item.
  if (!equipment || !owned) return;
  *equipment = owned;
  Inventory().Left().SetEquipItem(*row);
  Inventory().Left().PopEquippedCard();
  player.SaveUserInfo();
  SubBtnPopup(row->item_type, false);
}

}  // namespace skewer
