/*
 * Gives content tests a fixture in which the packaged tables are already loaded. The constructor
 * runs the game's loaders, the test body then reads rows through the short references or the
 * inherited lookups, and the teardown fails the test if the engine has gathered faults meanwhile.
 */
#pragma once

#include <gmock/gmock.h>

#include <array>

#include "data/game_tables.h"
#include "support/engine_test.h"

namespace skewer {

// Every packaged table, read by the game's own loader.
class Content : public EngineTest, protected GameTables {
 protected:
  static constexpr std::array kItemKinds{IT_STICK, IT_ACC, IT_GAS, IT_FOOD, IT_SKILL, IT_EMOJI};
  // Runs from the lowest rating to the highest, and a box's weights are indexed by these values.
  static constexpr std::array kRatings{RT_NORMAL, RT_RARE, RT_UNIQUE, RT_EPIC, RT_LEGEND};

  Content() {
    // The list compiles only while all loaders share one signature. EngineTest is the first base,
    // so it is fully built before they run.
    for (const auto load :
         {&GameTables::LoadLocalizeData, &GameTables::LoadInAppData,         &GameTables::LoadFoodItem,
          &GameTables::LoadStickItem,    &GameTables::LoadAccItem,           &GameTables::LoadGasItem,
          &GameTables::LoadSkillItem,    &GameTables::LoadGoodsItem,         &GameTables::LoadEmojiItem,
          &GameTables::LoadIconItem,     &GameTables::LoadMatchMedalData,    &GameTables::LoadStageData,
          &GameTables::LoadMatchMapData, &GameTables::LoadBotData,           &GameTables::LoadStoreItemData,
          &GameTables::LoadRewardAdData, &GameTables::LoadProbabilitiesData, &GameTables::LoadRankAndLevelTable,
          &GameTables::LoadMissionData,  &GameTables::LoadAttendanceData}) {
      (this->*load)();
    }
  }

  // Whatever the checks loaded, such as a skeleton's sprites, reports what it lacks as a fault.
  void TearDown() override { EXPECT_THAT(driver.GetEngine().TakeFaults(), testing::IsEmpty()); }

  // These references are bound before the constructor's body loads anything. They show the loaded
  // rows because they refer to the vectors themselves, not to copies.
  const std::vector<LocalizeData>& texts = serializableLocalizeData.LocalizeDatas;
  const std::vector<FoodItemData>& foods = serializeableFoodItemDatas.datas;
  const std::vector<SkillItemData>& skills = serializeableSkillItemDatas.datas;
  const std::vector<MatchMapData>& maps = serializableMatchMapDataDatas.datas;
  const std::vector<StoreItemData>& slots = serializableStoreItemData.StoreItemDatas;
  const std::vector<StoreBoxData>& boxes = serializableStoreBoxData.StoreBoxDatas;
  const std::vector<InAppPackageData>& packages = serializableInAppPackageData.InAppPackageDatas;
};

}  // namespace skewer
