/*
 * Wraps the row types in one record per table file, so that a whole file maps to a vector of rows.
 * The vector's name is the key of the list in the file, which is why a table whose list is not
 * called datas cannot use Table. The aliases only give names to instances of the two templates:
 * two aliases with the same row type would be the same type, and overloads could not tell them
 * apart.
 */
#pragma once

#include <vector>

#include "data/tables/item_tables.h"
#include "data/tables/localize_table.h"
#include "data/tables/progress_tables.h"
#include "data/tables/stage_tables.h"
#include "data/tables/store_tables.h"

// A table's file is one object with one list of rows. Most call that list "datas"; the others have a record each.
namespace skewer {

// Serves any row type that is a record itself. Inside the template the bare name Table means the
// table of the current Row, so this one record line covers each row type.
template <typename Row>
struct Table {
  std::vector<Row> datas;

  SKEWER_RECORD(Table, (), datas);
};

using SerializeableFoodItemDatas = Table<FoodItemData>;
using SerializeableStickItemDatas = Table<StickItemData>;
using SerializeableStickLevelPerDatas = Table<StickLevelPerData>;
using SerializeableAccItemDatas = Table<AccItemData>;
using SerializeableAccLevelPerDatas = Table<AccLevelPerData>;
using SerializeableGasItemDatas = Table<GasItemData>;
using SerializeableGasLevelPerDatas = Table<GasLevelPerData>;
using SerializeableSkillItemDatas = Table<SkillItemData>;
using SerializeableSkillLevelPerDatas = Table<SkillLevelPerData>;
using SerializableItemDataBase = Table<ItemDataBase>;
using SerializableFoodStageTableDatas = Table<FoodStageTableData>;
using SerializableThrowTableDatas = Table<ThrowTableData>;
using SerializableThrowPatternTableDatas = Table<ThrowPatternTableData>;
using SerializableMatchMapDataDatas = Table<MatchMapData>;
using SerializableBotTableData = Table<BotTableData>;
using SerializableMissionData = Table<MissionData>;
using SerializableAttendanceData = Table<AttendanceData>;

// Shared by the plain and the box probabilities; a BoxProbabilityData row brings its base's fields
// along with box_type.
template <typename Row>
struct ProbabilityTable {
  std::vector<Row> ProbabilityDatas;

  SKEWER_RECORD(ProbabilityTable, (), ProbabilityDatas);
};

using SerializableProbabilityData = ProbabilityTable<ProbabilityData>;
using SerializableBoxProbabilityData = ProbabilityTable<BoxProbabilityData>;

struct SerializableLocalizeData {
  std::vector<LocalizeData> LocalizeDatas;

  SKEWER_RECORD(SerializableLocalizeData, (), LocalizeDatas);
};

struct SerializableInAppPackageData {
  std::vector<InAppPackageData> InAppPackageDatas;

  SKEWER_RECORD(SerializableInAppPackageData, (), InAppPackageDatas);
};

struct SerializableInAppGoodsData {
  std::vector<InAppGoodsData> InAppGoodsDatas;

  SKEWER_RECORD(SerializableInAppGoodsData, (), InAppGoodsDatas);
};

struct SerializableGoodsData {
  std::vector<GoodsItemData> GoodsItemDatas;

  SKEWER_RECORD(SerializableGoodsData, (), GoodsItemDatas);
};

struct SerializableStoreItemData {
  std::vector<StoreItemData> StoreItemDatas;

  SKEWER_RECORD(SerializableStoreItemData, (), StoreItemDatas);
};

struct SerializableStoreBoxData {
  std::vector<StoreBoxData> StoreBoxDatas;

  SKEWER_RECORD(SerializableStoreBoxData, (), StoreBoxDatas);
};

struct SerializableRewardAdData {
  std::vector<RewardAdData> RewardAdDatas;

  SKEWER_RECORD(SerializableRewardAdData, (), RewardAdDatas);
};

// The list's key equals the name of the row type. The member hides that type inside the struct, so
// skewer:: is needed to name the row; SerializableLevelTable does the same.
struct SerializableRankTable {
  std::vector<skewer::RankTable> RankTable;

  SKEWER_RECORD(SerializableRankTable, (), RankTable);
};

struct SerializableLevelTable {
  std::vector<skewer::LevelTable> LevelTable;

  SKEWER_RECORD(SerializableLevelTable, (), LevelTable);
};

}  // namespace skewer
