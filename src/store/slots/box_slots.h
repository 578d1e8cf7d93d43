#pragma once

#include "store/box/random_box.h"
#include "store/slots/store_item_box.h"

namespace skewer {

// A random box for a price in goods. It cannot be bought while its row names no box.
class PricedBoxSlot : public UIStoreItemBox, protected RandomBoxHolder {
 public:
  using UIStoreItemBox::Setup;
  void Setup(const StoreItemData& storeItemData) override;
  void PurchaseItem() override;
  void OnPurchaseCallBack();

 private:
  virtual wallet::Amount Price() const = 0;
};

// For its row's price in bills.
class StoreRandomBox final : public PricedBoxSlot {
 public:
  using PricedBoxSlot::Setup;
  // A box is only ever set up from its row.
  void Setup(int /*storeItemID*/) override {}

 private:
  wallet::Amount Price() const override;
};

// For grume points. It shares its row with an ad-funded slot, so the price is its own.
class UIStoreItemBox_Grume final : public PricedBoxSlot {
 public:
  void PurchaseItem() override;
  // A hook for a button other than the purchase button.
  void OnClickPurchase() {}

  std::int64_t price = 100;

 private:
  wallet::Amount Price() const override { return {GT_GRUME_POINT, price}; }
};

}  // namespace skewer
