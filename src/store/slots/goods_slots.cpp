/*
 * Sells currency in two ways. Gold is charged in bills and added within one PlayerAction, and its
 * save brings the gain effect and the notice. Bills go through the in-app purchase: confirming the
 * popup starts it, and its result comes back to OnPurchaseCallBack.
 */
#include "store/slots/goods_slots.h"

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "lobby/frame/lobby_panel.h"
#include "platform/ui.h"
#include "player/action.h"
#include "services/purchases/iap_manager.h"
#include "ui/common/goods/goods_counters.h"
#include "ui/common/notification/notification_popup.h"

namespace skewer {

void UIStoreItemBox_Gold::Setup(const StoreItemData& storeItemData) {
  UIStoreItemBox::Setup(storeItemData);
  ShowPrice(storeItemData.bill);
}

void UIStoreItemBox_Gold::PurchaseItem() {
  AskToBuy({GT_BILL, m_storeItemData->bill}, {this, [this] { OnPurchaseCallBack(); }});
}

void UIStoreItemBox_Gold::OnPurchaseCallBack() {
  PlayerAction action;
  // The popup tested the balance when it opened, but the charge decides. If it fails, no gold is
  // added.
  if (!wallet::Charge(action, {{GT_BILL, m_storeItemData->bill}})) return;
  wallet::Add(GT_GOLD, m_storeItemData->gold);
  action.OnSaved({this, [this] {
                    ShowGoodsGain(GT_GOLD);
                    QueueSuccessNotice();
                  }});
}

void UIStoreItemBox_Bill::Setup(const StoreItemData& storeItemData) {
  UIStoreItemBox::Setup(storeItemData);
  // Null when no product has that id. The button is then disabled, because OnPurchaseInApp reads
  // the product without a test.
  m_InAppGoodsData = FindRow(Game().DataManager().serializableInAppGoodsData.InAppGoodsDatas, &InAppGoodsData::id,
                             storeItemData.target_inapp_id);
  m_purchaseButtonText->text = PriceText();
  m_purchaseButton->SetInteractable(m_InAppGoodsData != nullptr);
}

std::string UIStoreItemBox_Bill::PriceText() const {
  // Without a product, the row's cash figure stands in for the localized text.
  return m_InAppGoodsData ? IAPManager::Instance()->GetLocalizedDescription(m_InAppGoodsData->in_app_id)
                          : std::to_string(m_storeItemData->cash);
}

void UIStoreItemBox_Bill::PurchaseItem() {
  // This overload takes the price as text and skips the wallet check, since real money is not in
  // the wallet.
  AskToBuy(PriceText(), {}, {this, [this] { OnPurchaseInApp(); }});
}

void UIStoreItemBox_Bill::OnPurchaseInApp() {
  IAPManager& purchases = *IAPManager::Instance();
  // Subscribed before the purchase starts, so that even an immediate answer reaches the slot.
  purchases.OnPurchaseResult.Subscribe(this, &UIStoreItemBox_Bill::OnPurchaseCallBack);
  purchases.BuyProductID(m_InAppGoodsData->in_app_id);
}

void UIStoreItemBox_Bill::OnPurchaseCallBack(bool bought) {
  if (!bought) return;
  LobbyPopups().UILobbyNotificationPopup().ShowMessage("ui_noti_purchase_success");
  ShowGoodsGain(GT_BILL);
}

}  // namespace skewer
