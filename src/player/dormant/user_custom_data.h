#pragma once

namespace skewer {

// An owned item with its kind as a plain number. The saved lists use UserItemData.
struct UserCustomData {
  UserCustomData(int itemType, int id, int level, int count, bool newItem)
      : item_type(itemType), id(id), level(level), count(count), newItem(newItem) {}

  int item_type;
  int id;
  int level;
  int count;
  bool newItem;
};

}  // namespace skewer
