/*
 * Fills groups of store slots with the offers that belong to them. Each section gathers its slots
 * from the scene in OnCreate, so that has to run before Setup hands them their rows. The daily
 * section differs: its slots are filled from the player's own list, and its countdown is rewritten
 * every frame.
 */
#include "store/dormant/split_sections.h"

#include "framework/game_manager.h"
#include "platform/ui/label.h"
#include "player/user_manager.h"
#include "store/offers.h"
#include "store/slots/ad_slot.h"
#include "store/slots/box_slots.h"
#include "store/slots/daily_item_slot.h"
#include "store/slots/goods_slots.h"

namespace skewer {

void UIStoreBill::OnCreate() { m_uIStoreItemBox_Bills = GetNode().FindAllBelow<UIStoreItemBox_Bill>(Search::All); }

void UIStoreBill::Setup() { FillSlots(m_uIStoreItemBox_Bills, OffersOf(SIT_BILL)); }

void UIStoreFrontAds::OnCreate() { m_uiStoreItemBoxs = GetNode().FindAllBelow<UIStoreItemBox_FrontAds>(Search::All); }

void UIStoreFrontAds::Setup() { FillSlots(m_uiStoreItemBoxs, OffersOf(SIT_FRONT_ADS)); }

// The two kinds of slot are looked for below separate nodes, which must both be set by then.
void UIStoreBoxAndCoin::OnCreate() {
  m_storeRandomBox = m_randomBoxTR->FindAllBelow<StoreRandomBox>(Search::All);
  m_uiStoreGolds = m_coinTR->FindAllBelow<UIStoreItemBox_Gold>(Search::All);
}

void UIStoreBoxAndCoin::Setup() {
  FillSlots(m_storeRandomBox, BillBoxOffers());
  FillSlots(m_uiStoreGolds, OffersOf(SIT_GOLD));
}

void UIStoreRecommandItem::OnCreate() { m_uiStoreItems = GetNode().FindAllBelow<UIStoreItemBox_Item>(Search::All); }

void UIStoreRecommandItem::Setup() {
  UserStoreData& record = Game().UserManager().m_UserStoreData;
  // An existing list is kept, so opening the section again does not change the day's items. It
  // must be there before the slots are filled.
  if (record.itemList.empty()) record.CreateNewStoreItems();
  FillDailySlots(m_uiStoreItems);
}

void UIStoreRecommandItem::OnFrame() { resetTimeText->text = DailyCountdown(); }

}  // namespace skewer
