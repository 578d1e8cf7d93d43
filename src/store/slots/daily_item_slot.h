#pragma once

#include "store/slots/store_item_box.h"

namespace skewer {

struct ItemDataBase;

// One entry of the daily recommendation, sold once, at the price that the entry shows.
class UIStoreItemBox_Item final : public UIStoreItemBox {
 public:
  using UIStoreItemBox::Setup;
  // The entry is one of the store record's own. The slot hides itself when the tables no longer know its item.
  void Setup(UserStoreItemData& userStoreItemData);
  void PurchaseItem() override;
  void OnPurchaseCallBack();

  Ref<ui::Image> m_goodsTypeImage;
  // Shown once it is bought.
  Ref<Node> m_soldTR;

 private:
  wallet::Amount Price() const;

  UserStoreItemData* m_userStoreItemData = nullptr;
  const ItemDataBase* m_customData = nullptr;
};

}  // namespace skewer
