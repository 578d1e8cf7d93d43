/*
 * Answers the game's questions about the loaded tables. Lookups by id, level or type scan a table
 * from its start and return a pointer into it, or null. Random picks first build a list of
 * candidate pointers, narrow it by display flag, rating or nickname, and then draw from it, so the
 * tables themselves are never changed. WithItemRows maps an item kind to its table for the lookups
 * that work on several kinds.
 */
#include "data/game_tables.h"
#include "framework/utils_class.h"

namespace skewer {
namespace {

using Items = std::vector<const ItemDataBase*>;

// Calls `use` with the rows of that kind, or with none for a kind that has no such table.
template <typename Use>
auto WithItemRows(const GameTables& tables, EITEM_TYPE kind, Use use) {
  // Each case passes a different row type, so `use` must be generic and must return the same type
  // for all of them.
  switch (kind) {
    case IT_STICK:
      return use(tables.serializeableStickItemDatas.datas);
    case IT_ACC:
      return use(tables.serializeableAccItemDatas.datas);
    case IT_GAS:
      return use(tables.serializeableGasItemDatas.datas);
    case IT_FOOD:
      return use(tables.serializeableFoodItemDatas.datas);
    case IT_SKILL:
      return use(tables.serializeableSkillItemDatas.datas);
    case IT_EMOJI:
      return use(tables.serializableEmojiData.datas);
    default:
      // Medals, boxes and goods end here too. The empty list lives only during the call, which is
      // enough as it has no rows to point at.
      return use(std::vector<ItemDataBase>());
  }
}

// Also accepts a row type that inherits its id from a base.
template <typename Row>
const Row* FindById(const std::vector<Row>& rows, int id) {
  return FindRow(rows, &Row::id, id);
}

// Both the item and the level must match, so a level without a row of its own gives null instead
// of the nearest one.
template <typename Row>
const Row* FindLevel(const Table<Row>& table, int id, int level) {
  for (const Row& row : table.datas) {
    if (row.target_id == id && row.target_level == level) return &row;
  }
  return nullptr;
}

// Works on its own copy of the list. Ratings compare by number: RT_RARE to RT_EPIC keeps 1, 2 and
// 3, so RT_UNIQUE is included. With min above max nothing is left.
Items Rated(Items items, ERATING_TYPE min, ERATING_TYPE max) {
  std::erase_if(items, [&](const ItemDataBase* item) { return item->item_rating < min || item->item_rating > max; });
  return items;
}

template <typename Row>
std::vector<const Row*> PickDistinct(const std::vector<const Row*>& candidates, int amount) {
  std::vector<const Row*> picked;
  // The indexes are used unchecked, so GetRandIdxList has to keep them below the number of
  // candidates; that the picks are distinct rests on it as well.
  for (const int index : UtilsClass::GetRandIdxList(amount, static_cast<int>(candidates.size()))) {
    picked.push_back(candidates[index]);
  }
  return picked;
}

template <typename Row>
const Row* PickOne(const std::vector<const Row*>& candidates) {
  // The empty case must be handled first, because front() needs at least one pick.
  return candidates.empty() ? nullptr : PickDistinct(candidates, 1).front();
}

}  // namespace

// Id 40007 gives 40007 / 10000 - 1 = 3, which is IT_FOOD. A medal's id, such as 70000, gives
// IT_MEDAL and therefore null; GetMedalData finds those.
const ItemDataBase* GameTables::GetItemData(int id) const { return GetItemData(ItemTypeOfId(id), id); }

const ItemDataBase* GameTables::GetItemData(EITEM_TYPE kind, int id) const {
  // The return type is spelled out because FindById yields a different pointer type for each
  // table.
  return WithItemRows(*this, kind, [&](const auto& rows) -> const ItemDataBase* { return FindById(rows, id); });
}

Items GameTables::GetItemDatas(EITEM_TYPE kind) const {
  return WithItemRows(*this, kind, [](const auto& rows) {
    Items items;
    // The reference binds to the base part of the stored row without copying it, so the address
    // taken is one inside the table.
    for (const ItemDataBase& row : rows) items.push_back(&row);
    return items;
  });
}

Items GameTables::GetIsDeffalutItem(EITEM_TYPE kind) const {
  Items items = GetItemDatas(kind);
  std::erase_if(items, [](const ItemDataBase* item) { return !item->is_deffalut; });
  return items;
}

Items GameTables::GetDisplayedItems(EITEM_TYPE kind) const {
  if (kind != IT_FOOD) return GetItemDatas(kind);
  const auto foods = FindRows(serializeableFoodItemDatas.datas, &FoodItemData::is_display, true);
  // Vectors of different pointer types do not convert into each other, so the range constructor
  // converts each food pointer to its base.
  return {foods.begin(), foods.end()};
}

const StickItemData* GameTables::GetStickData(int id) const { return FindById(serializeableStickItemDatas.datas, id); }
const AccItemData* GameTables::GetAccData(int id) const { return FindById(serializeableAccItemDatas.datas, id); }
const GasItemData* GameTables::GetGasData(int id) const { return FindById(serializeableGasItemDatas.datas, id); }
const FoodItemData* GameTables::GetFoodData(int id) const { return FindById(serializeableFoodItemDatas.datas, id); }
const SkillItemData* GameTables::GetSkillData(int id) const { return FindById(serializeableSkillItemDatas.datas, id); }
const ItemDataBase* GameTables::GetMedalData(int id) const { return FindById(serializableMatchMedalDatas.datas, id); }

// Only these four kinds have level tables; a food or an emoji gives null at any level.
const LevelPerBase* GameTables::GetLevelPerData(EITEM_TYPE kind, int id, int level) const {
  switch (kind) {
    case IT_STICK:
      return GetStickLevelData(id, level);
    case IT_ACC:
      return GetAccLevelData(id, level);
    case IT_GAS:
      return GetGasLevelData(id, level);
    case IT_SKILL:
      return GetSkillLevelData(id, level);
    default:
      return nullptr;
  }
}

const StickLevelPerData* GameTables::GetStickLevelData(int id, int level) const {
  return FindLevel(serializeableStickLevelPerDatas, id, level);
}

const AccLevelPerData* GameTables::GetAccLevelData(int id, int level) const {
  return FindLevel(serializeableAccLevelPerDatas, id, level);
}

const GasLevelPerData* GameTables::GetGasLevelData(int id, int level) const {
  return FindLevel(serializeableGasLevelPerDatas, id, level);
}

const SkillLevelPerData* GameTables::GetSkillLevelData(int id, int level) const {
  return FindLevel(serializeableSkillLevelPerDatas, id, level);
}

const GoodsItemData* GameTables::GetGoodsData(int id) const {
  return FindById(serializableGoodsDatas.GoodsItemDatas, id);
}

// The argument's type picks the overload: GT_GOLD is searched for among the goods types, while a
// plain 0 would be searched for among the ids.
const GoodsItemData* GameTables::GetGoodsData(EGOODS_TPYE type) const {
  return FindRow(serializableGoodsDatas.GoodsItemDatas, &GoodsItemData::goods_type, type);
}

const MatchMapData* GameTables::GetMatchMapData(int id) const {
  return FindById(serializableMatchMapDataDatas.datas, id);
}

const StoreBoxData* GameTables::GetStoreBoxData(int id) const {
  return FindById(serializableStoreBoxData.StoreBoxDatas, id);
}

const MissionData* GameTables::GetMissionData(int id) const { return FindById(serializableMissionData.datas, id); }

const RankTable* GameTables::GetRankData(int rank) const {
  // The holder's list and its row type share the name RankTable; the field pointer refers to the
  // row type. The level lookup below does the same.
  return FindRow(serializableRankTable.RankTable, &RankTable::rank, rank);
}

const LevelTable* GameTables::GetLevelData(int level) const {
  return FindRow(serializableLevelTable.LevelTable, &LevelTable::level, level);
}

const ItemDataBase* GameTables::GetRandomRangeTargetTypeItemData(ERATING_TYPE min, ERATING_TYPE max,
                                                                 EITEM_TYPE kind) const {
  // Gives null when no item of that kind lies within the ratings, and for kinds that WithItemRows
  // has no table for.
  return PickOne(Rated(GetDisplayedItems(kind), min, max));
}

Items GameTables::GetRandomItemDatas(EITEM_TYPE kind, int amount) const {
  if (kind != IT_EMOJI && kind != IT_SKILL && kind != IT_FOOD) return {};
  return PickDistinct(GetDisplayedItems(kind), amount);
}

Items GameTables::GetTargetRatingRandomItemDatas(ERATING_TYPE rating, EITEM_TYPE kind, int amount) const {
  // The same rating as both bounds keeps exactly that rating. Skills skip this filter, and other
  // kinds give an empty list.
  if (kind == IT_FOOD) return PickDistinct(Rated(GetDisplayedItems(kind), rating, rating), amount);
  return kind == IT_SKILL ? GetRandomItemDatas(kind, amount) : Items();
}

const BotTableData* GameTables::GetBotData(ERATING_TYPE rating, std::string_view nickname) const {
  auto bots = FindRows(serializableBotTableData.datas, &BotTableData::bot_rating, rating);
  // Removes pointers from the local list only. If the player's namesake was the only bot of that
  // rating, the result is null.
  std::erase_if(bots, [&](const BotTableData* bot) { return bot->nickname == nickname; });
  return PickOne(bots);
}

}  // namespace skewer
