/*
 * Buying here sets isPurchase on the player's entry with the same id as the slot's row, and
 * neither charges a price nor opens the box.
 */
#include "store/dormant/plain_slots.h"

#include "data/find_row.h"
#include "data/tables/store_tables.h"
#include "framework/game_manager.h"
#include "player/user_manager.h"

namespace skewer {

void UIStoreItemBox_Box::PurchaseItem() {
  if (!m_storeItemData || m_storeItemData->target_id == 0) return;
  auto& entries = Game().UserManager().m_UserStoreData.itemList;
  if (UserStoreItemData* entry = FindRow(entries, &UserStoreItemData::id, m_storeItemData->id))
    entry->isPurchase = true;
  Setup(*m_storeItemData);
}

}  // namespace skewer
