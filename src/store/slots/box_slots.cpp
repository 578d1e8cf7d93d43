/*
 * Fills a box slot from its store row and sells it in two steps: the popup asks, and its
 * confirmation starts the draw. Price() is asked again at each step, so the subclass settles both
 * currency and amount.
 */
#include "store/slots/box_slots.h"

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "framework/sound/sound_manager.h"
#include "platform/ui/button.h"
#include "ui/common/notification/notification_item_card.h"

namespace skewer {

void PricedBoxSlot::Setup(const StoreItemData& storeItemData) {
  UIStoreItemBox::Setup(storeItemData);
  ShowPrice(Price().value.ToDouble());
  SetupRatingText();
  TakeBox(Game().DataManager().GetStoreBoxData(storeItemData.target_id));
  m_purchaseButton->SetInteractable(m_storeBoxData != nullptr);
}

void PricedBoxSlot::PurchaseItem() {
  AskToBuy(Price(), {this, [this] { OnPurchaseCallBack(); }});
}

void PricedBoxSlot::OnPurchaseCallBack() {
  // The slot itself charges nothing; the price goes along to the draw.
  RandomBoxDraw(m_storeBoxData, m_probabilities, *m_storeItemData, Price(), {this, [this] { QueueSuccessNotice(); }});
}

wallet::Amount StoreRandomBox::Price() const { return {GT_BILL, m_storeItemData->bill}; }

void UIStoreItemBox_Grume::PurchaseItem() {
  PlayClick();
  PricedBoxSlot::PurchaseItem();
}

}  // namespace skewer
