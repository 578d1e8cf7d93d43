#pragma once

#include <vector>

#include "data/tables/store_tables.h"
#include "platform/scene.h"

// What the store's sections put into their slots.
namespace skewer {

class UIStoreItemBox_Item;

// In table order.
std::vector<const StoreItemData*> OffersOf(ESTORE_ITEM_TYPE type);
// The boxes that have a price in bills.
std::vector<const StoreItemData*> BillBoxOffers();

// Slot i shows offer i, and the slots that are left over are hidden.
template <typename Slot>
void FillSlots(const std::vector<Ref<Slot>>& slots, const std::vector<const StoreItemData*>& offers) {
  for (std::size_t i = 0; i < slots.size(); ++i) {
    slots[i]->GetNode().SetActive(i < offers.size());
    if (i < offers.size()) slots[i]->Setup(*offers[i]);
  }
}
// The same with the player's daily list.
void FillDailySlots(const std::vector<Ref<UIStoreItemBox_Item>>& slots);
// The time until that list expires, as "hh:mm:ss".
std::string DailyCountdown();

}  // namespace skewer
