#pragma once

#include <memory>
#include <vector>

#include "data/game_types.h"
#include "player/records/back_end_data.h"

namespace skewer {

class Columns;
struct UserItemData;

// An entry of an owned list. The profile's equipment shares it, so that an upgrade shows in both.
using OwnedItem = std::shared_ptr<UserItemData>;

struct UserItemData {
  UserItemData() = default;
  UserItemData(EITEM_TYPE type, int id, int level, int count) : Item_Type(type), id(id), level(level), count(count) {}

  // The player's stick, accessory, gas item, food or skill, or null when it is not owned. Any other kind gives a blank
  // entry that belongs to no list.
  static OwnedItem GetItemData(EITEM_TYPE type, int id);

  // The cells that an owned list and the profile's equipment both store of it.
  void ListColumns(Columns& columns);

  EITEM_TYPE Item_Type = IT_STICK;
  int id = 0;
  int level = 0;
  int count = 0;        // The cards held, which upgrades spend.
  bool newItem = true;  // The player has not looked at it yet.

  SKEWER_RECORD(UserItemData, (), Item_Type, id, level, count, newItem);
};

// What the player owns of one kind, in the order it was got. None of these operations saves.
class UserItemDataList : public BackEndData {
 public:
  void Init() override;
  void Load(const Json& rows) override;
  BackendParam GetParam() override;
  void OnResultUpdateData(bool success) override;

  // `idx` is an item's id. Adding cards of an item that is not owned yet makes its entry.
  void AddItem(int idx, int count);
  void UseItem(int idx, int count);
  void LevelUpItem(int idx, int count);
  OwnedItem FindItemData(int idx) const;
  // Appends an entry at level 1 with no cards.
  OwnedItem CreateItemData(int idx, EITEM_TYPE type);

  EITEM_TYPE Kind() const { return m_kind; }

  std::vector<OwnedItem> userItemDataList;

  SKEWER_RECORD(UserItemDataList, (BackEndData), userItemDataList);

 protected:
  explicit UserItemDataList(EITEM_TYPE kind) : m_kind(kind) {}

 private:
  EITEM_TYPE m_kind;
};

// The lists differ only in their kind, which decides their table and what a new player finds in them.
template <EITEM_TYPE kKind>
class UserItemDataListOf final : public UserItemDataList {
 public:
  UserItemDataListOf() : UserItemDataList(kKind) {}
};

using UserStickDataList = UserItemDataListOf<IT_STICK>;
using UserAccDataList = UserItemDataListOf<IT_ACC>;
using UserGasDataList = UserItemDataListOf<IT_GAS>;
using UserFoodDataList = UserItemDataListOf<IT_FOOD>;
using UserSkillDataList = UserItemDataListOf<IT_SKILL>;
using UserEmojiDataList = UserItemDataListOf<IT_EMOJI>;
using UserMedalDataList = UserItemDataListOf<IT_MEDAL>;

}  // namespace skewer
