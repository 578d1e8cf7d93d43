/*
 * Shows one package on sale or as bought, and passes a tap on to IAPManager. When the payment
 * succeeds, PuchaseCallBack shows a notice and ReceivePackageItem plays the arrival of what
 * LastDelivery lists. Nothing is added to the player's goods here.
 */
#include "store/packages/package_offer.h"

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "framework/language/localize.h"
#include "framework/resources_manager.h"
#include "lobby/frame/lobby_panel.h"
#include "platform/ui.h"
#include "services/purchases/iap_manager.h"
#include "store/packages/package_item_card.h"
#include "ui/common/goods/goods_counters.h"
#include "ui/common/notification/notification_popup.h"

namespace skewer {

void UIStoreRecommandPackage::OnCreate() {
  // The order of this list matters: card i shows line i of the package.
  m_uiPkgItemSlotCards = GetNode().FindAllBelow<UIPackageItemSlotCard>(Search::All);
  m_purchaseButton->onClick.Subscribe(this, &UIStoreRecommandPackage::OnClickPurchaseButton);
}

void UIStoreRecommandPackage::Setup(const InAppPackageData* package) { Show(package, false); }

void UIStoreRecommandPackage::PurchasedPackageSetup(const InAppPackageData* package) { Show(package, true); }

// Keeps the package that was shown last and covers it with another text.
void UIStoreRecommandPackage::SetPuchasedALL() {
  m_PurchasedPanelText->text = Localize("ui_noti_purchased_all_package");
  MarkPurchased(true);
}

void UIStoreRecommandPackage::Show(const InAppPackageData* package, bool purchased) {
  // Null is stored too, so that a tap then buys nothing.
  m_packageData = package;
  // Puts back the text that SetPuchasedALL may have replaced.
  m_PurchasedPanelText->text = Localize("ui_noti_purchase_success");
  if (!package) return;
  MarkPurchased(purchased);
  m_packageNameText->text = Localize(package->textcode_name);
  m_packageImage->sprite = LobbySprite(package->icon_name);
  for (std::size_t i = 0; i < m_uiPkgItemSlotCards.size(); ++i) {
    // Cards without a line get null and hide: a package of two lines leaves the third and fourth
    // card hidden.
    m_uiPkgItemSlotCards[i]->Setup(i < package->item_list.size() ? &package->item_list[i] : nullptr);
  }
  m_purchaseButton->GetNode().FindBelow<ui::Label>(Search::All)->text =
      IAPManager::Instance()->GetLocalizedDescription(package->in_app_id);
}

void UIStoreRecommandPackage::MarkPurchased(bool purchased) {
  m_PurchasedTR->SetActive(purchased);
  m_purchaseButton->SetInteractable(!purchased);
}

void UIStoreRecommandPackage::OnClickPurchaseButton() {
  if (!m_packageData) return;
  IAPManager& purchases = *IAPManager::Instance();
  // Drops the handlers of earlier taps. Otherwise two taps would leave two subscriptions, and one
  // purchase would show its rewards twice.
  purchases.OnPurchaseResult.Clear();
  purchases.OnPurchaseResult.Subscribe(this, &UIStoreRecommandPackage::PuchaseCallBack);
  purchases.BuyProductID(m_packageData->in_app_id);
}

void UIStoreRecommandPackage::PuchaseCallBack(bool bought) {
  // After a failed purchase the offer stays on sale, and no message is shown from here.
  if (!bought) return;
  LobbyPopups().UILobbyNotificationPopup().ShowMessage("ui_noti_purchase_success");
  ReceivePackageItem();
  // The offer may have moved on to another package while the payment was under way.
  if (m_packageData && m_packageData == IAPManager::Instance()->LastDelivery().package) MarkPurchased(true);
}

void UIStoreRecommandPackage::ReceivePackageItem() {
  const Delivery& delivery = IAPManager::Instance()->LastDelivery();
  // Without a delivered package there is nothing to show.
  if (!delivery.package) return;
  for (const PackagePerItemData& line : delivery.package->item_list) {
    // Lines that are not goods, and goods the tables do not know, are passed over.
    const GoodsItemData* goods = line.item_type == IT_GOODS ? Game().DataManager().GetGoodsData(line.item_id) : nullptr;
    if (goods) ShowGoodsGain(goods->goods_type);
  }
  // The prizes come with the delivery, so nothing is drawn at random here.
  for (const auto& [offer, prize] : delivery.boxes) ShowBoxPrize(prize, *offer);
  Lobby().UILobbyBottom().SetUpRedDotRefrigeratorMenuBtn();
}

}  // namespace skewer
