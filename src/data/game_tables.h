#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/find_row.h"
#include "data/tables/table_files.h"

namespace skewer {

// The packaged tables, and the lookups on them; DataManager decides when they are read. Nothing else changes a table.
// A lookup gives the first match in stored order, or null, and a row stays where it is when its table is read again.
class GameTables {
 public:
  // Sticks, accessories, gas items, foods, skills and emojis. Without a kind, the id's block decides it.
  const ItemDataBase* GetItemData(int id) const;
  const ItemDataBase* GetItemData(EITEM_TYPE kind, int id) const;
  std::vector<const ItemDataBase*> GetItemDatas(EITEM_TYPE kind) const;
  std::vector<const ItemDataBase*> GetIsDeffalutItem(EITEM_TYPE kind) const;

  const StickItemData* GetStickData(int id) const;
  const AccItemData* GetAccData(int id) const;
  const GasItemData* GetGasData(int id) const;
  const FoodItemData* GetFoodData(int id) const;
  const SkillItemData* GetSkillData(int id) const;
  const ItemDataBase* GetMedalData(int id) const;

  const LevelPerBase* GetLevelPerData(EITEM_TYPE kind, int id, int level) const;
  const StickLevelPerData* GetStickLevelData(int id, int level) const;
  const AccLevelPerData* GetAccLevelData(int id, int level) const;
  const GasLevelPerData* GetGasLevelData(int id, int level) const;
  const SkillLevelPerData* GetSkillLevelData(int id, int level) const;

  const GoodsItemData* GetGoodsData(int id) const;
  const GoodsItemData* GetGoodsData(EGOODS_TPYE type) const;
  const GoodsItemData* GetGoodsGoldData() const { return GetGoodsData(kGoldId); }
  const GoodsItemData* GetGoodsBillData() const { return GetGoodsData(kBillId); }
  const GoodsItemData* GetGoodsGrumeData() const { return GetGoodsData(kGrumePointId); }

  const MatchMapData* GetMatchMapData(int id) const;
  const StoreBoxData* GetStoreBoxData(int id) const;
  const MissionData* GetMissionData(int id) const;
  const RankTable* GetRankData(int rank) const;
  const LevelTable* GetLevelData(int level) const;

  // Random picks never give a food that is not displayed. Both ratings are included.
  const ItemDataBase* GetRandomRangeTargetTypeItemData(ERATING_TYPE min, ERATING_TYPE max, EITEM_TYPE kind) const;
  // Up to `amount` distinct emojis, skills or foods.
  std::vector<const ItemDataBase*> GetRandomItemDatas(EITEM_TYPE kind, int amount) const;
  // Up to `amount` distinct foods of that rating, or skills of any.
  std::vector<const ItemDataBase*> GetTargetRatingRandomItemDatas(ERATING_TYPE rating, EITEM_TYPE kind,
                                                                  int amount) const;
  // A random bot of that rating that does not bear the player's nickname.
  const BotTableData* GetBotData(ERATING_TYPE rating, std::string_view nickname) const;

  // Each reads one table, or a pair that belong together. A missing or malformed one throws a FatalError that names
  // the file and the row.
  void LoadLocalizeData();
  void LoadInAppData();
  void LoadFoodItem();
  void LoadStickItem();
  void LoadAccItem();
  void LoadGasItem();
  void LoadSkillItem();
  void LoadGoodsItem();
  void LoadEmojiItem();
  void LoadIconItem();
  void LoadMatchMedalData();
  void LoadStageFoodData();
  void LoadThrowData();
  void LoadMatchThrowData();
  void LoadThrowPatternData();
  void LoadMatchThrowPatternData();
  void LoadMatchMapData();
  void LoadBotData();
  void LoadStoreItemData();
  void LoadRewardAdData();
  void LoadProbabilitiesData();
  void LoadRankAndLevelTable();
  void LoadMissionData();
  void LoadAttendanceData();
  // The food, throw and throw-pattern tables, which every game reads afresh.
  void LoadStageData();

  SerializableLocalizeData serializableLocalizeData;
  SerializableInAppPackageData serializableInAppPackageData;
  SerializableInAppGoodsData serializableInAppGoodsData;
  SerializeableFoodItemDatas serializeableFoodItemDatas;
  SerializeableStickItemDatas serializeableStickItemDatas;
  SerializeableStickLevelPerDatas serializeableStickLevelPerDatas;
  SerializeableAccItemDatas serializeableAccItemDatas;
  SerializeableAccLevelPerDatas serializeableAccLevelPerDatas;
  SerializeableGasItemDatas serializeableGasItemDatas;
  SerializeableGasLevelPerDatas serializeableGasLevelPerDatas;
  SerializeableSkillItemDatas serializeableSkillItemDatas;
  SerializeableSkillLevelPerDatas serializeableSkillLevelPerDatas;
  SerializableGoodsData serializableGoodsDatas;
  SerializableItemDataBase serializableEmojiData;
  SerializableItemDataBase serializableIconData;
  SerializableItemDataBase serializableMatchMedalDatas;
  SerializableFoodStageTableDatas serializableFoodStageTableDatas;
  SerializableThrowTableDatas serializableThrowTableDatas;
  SerializableThrowTableDatas serializableMatchThrowTableDatas;
  SerializableThrowPatternTableDatas serializableThrowPatternTableDatas;
  SerializableThrowPatternTableDatas serializableMatchThrowPatternTableDatas;
  SerializableMatchMapDataDatas serializableMatchMapDataDatas;
  SerializableBotTableData serializableBotTableData;
  SerializableStoreItemData serializableStoreItemData;
  SerializableStoreBoxData serializableStoreBoxData;
  SerializableRewardAdData serializableRewardAdData;
  SerializableProbabilityData serializableStoreRecommandItemProbabilityData;
  SerializableBoxProbabilityData serializableBoxProbabilityData;
  SerializableRankTable serializableRankTable;
  SerializableLevelTable serializableLevelTable;
  SerializableMissionData serializableMissionData;
  SerializableAttendanceData serializableAttendanceData;

 private:
  template <typename File>
  void Load(std::string_view path, File& holder);
  // What random picks choose from.
  std::vector<const ItemDataBase*> GetDisplayedItems(EITEM_TYPE kind) const;

  // Rows of tables that changed size between two reads. Someone may still point at them.
  std::vector<std::shared_ptr<const void>> m_replacedRows;
};

}  // namespace skewer
