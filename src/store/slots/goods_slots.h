#pragma once

#include "store/slots/store_item_box.h"

namespace skewer {

struct InAppGoodsData;

// Gold for bills.
class UIStoreItemBox_Gold final : public UIStoreItemBox {
 public:
  using UIStoreItemBox::Setup;
  void Setup(const StoreItemData& storeItemData) override;
  void PurchaseItem() override;
  void OnPurchaseCallBack();
};

// Bills for real money. IAPManager grants them; the slot only asks, and shows the outcome.
class UIStoreItemBox_Bill final : public UIStoreItemBox {
 public:
  using UIStoreItemBox::Setup;
  void Setup(const StoreItemData& storeItemData) override;
  void PurchaseItem() override;
  void OnPurchaseInApp();
  void OnPurchaseCallBack(bool bought);

 private:
  std::string PriceText() const;

  const InAppGoodsData* m_InAppGoodsData = nullptr;
};

}  // namespace skewer
