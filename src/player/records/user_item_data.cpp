/*
 * Keeps the lists of what the player owns, one per item kind, and stores each under the table and
 * column that its kind picks from kListKinds. Changes go through FindItemData, which hands out the
 * shared entry itself, so a new count or level is seen by everyone holding that entry.
 */
#include "player/records/user_item_data.h"

#include <algorithm>

#include "framework/game_manager.h"
#include "player/records/columns.h"
#include "player/user_manager.h"

namespace skewer {
namespace {

struct ListKind {
  const char* table;
  const char* column;
  int startingItems;  // The first ids of the kind's block.
};

// In the order of EITEM_TYPE.
constexpr ListKind kListKinds[] = {
    {"UserStickData", "UserStickDataList", 1}, {"UserAccData", "UserAccDataList", 1},
    {"UserGasData", "UserGasDataList", 1},     {"UserFoodData", "UserFoodDataList", 5},
    {"UserSkillData", "UserSkillDataList", 1}, {"UserEmojiData", "UserEmojiDataList", 1},
    {"UserMedalData", "UserMedalDataList", 0},
};

void ListColumns(Columns& columns, UserItemDataList& list) {
  columns.List(kListKinds[list.Kind()].column, list.userItemDataList, [](Columns& entry, OwnedItem& item) {
    // A fresh entry is needed before the cells are read, since the next line dereferences the
    // pointer.
    if (entry.IsReading()) item = std::make_shared<UserItemData>();
    item->ListColumns(entry);
    entry.Optional("newItem", item->newItem);
  });
}

}  // namespace

OwnedItem UserItemData::GetItemData(EITEM_TYPE type, int id) {
  // The range check relies on the order of EITEM_TYPE, in which emojis and medals come after
  // skills.
  if (type < IT_STICK || type > IT_SKILL) return std::make_shared<UserItemData>();
  return Game().UserManager().ItemList(type)->FindItemData(id);
}

void UserItemData::ListColumns(Columns& columns) {
  columns.Required("id", id);
  columns.Required("level", level);
  columns.Required("count", count);
  columns.Required("Item_Type", Item_Type);
}

void UserItemDataList::Init() {
  tableName = kListKinds[m_kind].table;
  inDate.clear();
  // A food list gets five consecutive ids with one card each; a medal list gets none.
  for (int i = 0; i < kListKinds[m_kind].startingItems; ++i) AddItem(FirstItemId(m_kind) + i, 1);
}

void UserItemDataList::Load(const Json& rows) { ReadColumns(rows, *this, ListColumns); }
BackendParam UserItemDataList::GetParam() { return WriteColumns(*this, ListColumns); }

void UserItemDataList::OnResultUpdateData(bool success) {
  if (success) m_bChangeData = false;
}

void UserItemDataList::AddItem(int idx, int count) {
  OwnedItem item = FindItemData(idx);
  // A new entry has no cards, so adding 3 gives 3, not 4.
  if (!item) item = CreateItemData(idx, m_kind);
  item->count += count;
}

void UserItemDataList::UseItem(int idx, int count) {
  if (const OwnedItem item = FindItemData(idx)) item->count -= count;
}

void UserItemDataList::LevelUpItem(int idx, int count) {
  if (const OwnedItem item = FindItemData(idx)) {
    ++item->level;
    item->count -= count;
  }
}

OwnedItem UserItemDataList::FindItemData(int idx) const {
  const auto found = std::ranges::find(userItemDataList, idx, &UserItemData::id);
  return found == userItemDataList.end() ? nullptr : *found;
}

// Look the id up first, as AddItem does: FindItemData returns the first match, so a second entry
// with the same id would stay hidden.
OwnedItem UserItemDataList::CreateItemData(int idx, EITEM_TYPE type) {
  return userItemDataList.emplace_back(std::make_shared<UserItemData>(type, idx, 1, 0));
}

}  // namespace skewer
