/*
 * Finds and adds items in the lists that the user manager keeps, picking the list from the kind
 * that an item id belongs to. A single grant becomes a batch of one, so both ways of granting
 * share one loop and one save, while an id without a kind is passed on to the wallet.
 */
#include "player/belongings.h"

#include <set>

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "player/user_manager.h"
#include "player/wallet.h"

namespace skewer::belongings {

OwnedItem Find(int itemId) {
  const UserItemDataList* list = Game().UserManager().ItemList(ItemTypeOfId(itemId));
  return list ? list->FindItemData(itemId) : nullptr;
}

bool HasUnseen(EITEM_TYPE kind) {
  return std::ranges::any_of(Game().UserManager().ItemList(kind)->userItemDataList, [kind](const OwnedItem& item) {
    // For kinds other than food the flag alone decides; a food needs a table row that allows
    // display as well.
    if (!item->newItem || kind != IT_FOOD) return item->newItem;
    const FoodItemData* food = Game().DataManager().GetFoodData(item->id);
    return food && food->is_display;
  });
}

bool Grant(int id, int count) {
  const EITEM_TYPE kind = ItemTypeOfId(id);
  if (kind == IT_NONE) return wallet::AddById(id, count);
  Grant({UserItemData(kind, id, 1, count)});
  return true;
}

void Grant(const std::vector<UserItemData>& items) {
  UserManager& player = Game().UserManager();
  std::set<EITEM_TYPE> changed;
  for (const UserItemData& item : items) {
    if (UserItemDataList* list = player.ItemList(item.Item_Type)) {
      list->AddItem(item.id, item.count);
      changed.insert(item.Item_Type);
    }
  }
  // Five entries of two kinds cause two saves, after all the cards are in. A kind without a list
  // is skipped and saves nothing.
  for (const EITEM_TYPE kind : changed) player.SaveItemList(kind);
}

}  // namespace skewer::belongings
