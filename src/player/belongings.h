#pragma once

#include <vector>

#include "player/records/user_item_data.h"

// What the player owns, by item id. Every change is saved at once; refreshing red dots is up to the caller.
namespace skewer::belongings {

// Null when the item is not owned.
OwnedItem Find(int itemId);
inline bool Owns(int itemId) { return Find(itemId) != nullptr; }

// An item of that kind waits to be looked at. A food that no screen displays never counts.
bool HasUnseen(EITEM_TYPE kind);

// Adds cards of an item or medal, or an amount of goods. False, with nothing added, for an id that is neither.
bool Grant(int id, int count);
// Adds each entry's `count` cards, and saves each list once.
void Grant(const std::vector<UserItemData>& items);

}  // namespace skewer::belongings
