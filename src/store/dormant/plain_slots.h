#pragma once

#include "store/slots/store_item_box.h"

namespace skewer {

// A box among the daily items. It draws nothing from a row that it is handed, and buying only marks its entry.
class UIStoreItemBox_Box final : public UIStoreItemBox {
 public:
  using UIStoreItemBox::Setup;
  void Setup(const StoreItemData&) override {}
  void PurchaseItem() override;
};

// Slots that only draw their row.
class UIStoreItemBox_Custom final : public UIStoreItemBox {};
class UIStoreItemBox_Recommand final : public UIStoreItemBox {};

}  // namespace skewer
