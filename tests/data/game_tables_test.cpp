/*
 * Checks how the game's tables are parsed, reloaded and searched, using small tables made up for
 * each case. A test either writes JSON into a temporary asset folder and runs the real loader, or
 * fills a table's rows directly in memory. It then asks the lookup methods for rows and compares
 * ids, values or null. Loading has to come before the lookups, and a later load replaces what they
 * find.
 */
#include "data/game_tables.h"

#include <gmock/gmock.h>

#include <set>

#include "base/files.h"
#include "platform/resources.h"
#include "support/engine_test.h"

namespace skewer {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

std::vector<int> IdsOf(const std::vector<const ItemDataBase*>& items) {
  std::vector<int> ids;
  for (const ItemDataBase* item : items) ids.push_back(item->id);
  return ids;
}

// Its tables are written by each test.
class Tables : public testing::Test {
 protected:
  void Write(const std::string& table, const std::string& text) {
    WriteFileSafely(m_assets.Path() + "/Data/" + table + ".json", text);
  }

  // The wrapper adds no line breaks of its own, so the line numbers in the error tests depend only
  // on the breaks inside rows.
  void LoadFoods(const std::string& rows) {
    Write("Item/FoodData", R"({"datas": [)" + rows + "]}");
    tables.LoadFoodItem();
  }

  GameTables tables;

 private:
  // Must be declared before the driver, whose initializer asks it for its path; members are built
  // in order of declaration.
  TemporaryFolder m_assets;
  Driver m_driver{{.dataDir = m_assets.Path(), .assetDir = m_assets.Path()}};
};

TEST_F(Tables, RowsReadEveryKindOfValueAndZeroForWhatIsAbsent) {
  LoadFoods(R"({"id": 40000, "item_rating": 2, "rigel_skin_names": ["a", "b"], "rigel_scale": {"x": 1, "y": 0.5},
                "face_base_color": {"r": 1, "g": 0, "b": 0, "a": 1}, "is_display": true, "unknown": 1}, {"id": 40001})");
  const FoodItemData& food = *tables.GetFoodData(40000);
  EXPECT_EQ(food.item_rating, RT_UNIQUE);
  EXPECT_THAT(food.rigel_skin_names, ElementsAre("a", "b"));
  EXPECT_EQ(food.rigel_scale, Vec2(1, 0.5f));
  EXPECT_EQ(food.face_base_color, Color::Hex(0xFF0000));
  EXPECT_EQ(tables.GetFoodData(40001)->rigel_scale, Vec2(0));

  // A file without datas is no error: it leaves the table empty and drops the rows loaded before.
  Write("Item/FoodData", "{}");
  tables.LoadFoodItem();
  EXPECT_THAT(tables.GetItemDatas(IT_FOOD), IsEmpty());
}

TEST_F(Tables, ABrokenTableStopsTheGameAndNamesTheFileAndRow) {
  const auto stopsWith = [](const char* detail) {
    return testing::ThrowsMessage<FatalError>(testing::AllOf(HasSubstr("Data/Item/FoodData.json"), HasSubstr(detail)));
  };
  // Nothing has been written yet, so the file does not exist.
  EXPECT_THAT([&] { tables.LoadFoodItem(); }, stopsWith("cannot be read"));
  EXPECT_THAT([&] { LoadFoods(R"({"id": 1}, {"score": "ten"})"); }, stopsWith("row 2: score"));
  EXPECT_THAT([&] { LoadFoods("\n{\"id\": 1},\n{\"id\": 2\n"); }, stopsWith("malformed JSON at line 4, column 1"));
  EXPECT_THAT([&] { LoadFoods("\n{\"id\": 1},\n{\"id\" 2}"); }, stopsWith("malformed JSON at line 3, column 7"));
}

TEST_F(Tables, RowsOutliveAnotherRead) {
  LoadFoods(R"({"id": 40000, "icon_name": "first"})");
  const FoodItemData* food = tables.GetFoodData(40000);
  // The file has not changed, so reading it again must keep the row at the same address.
  tables.LoadFoodItem();
  EXPECT_EQ(tables.GetFoodData(40000), food);

  LoadFoods(R"({"id": 40000, "icon_name": "second"}, {"id": 40001})");
  // The old pointer must still be readable after the table's text has changed, and must show the
  // old row, while a new lookup finds the new one.
  EXPECT_EQ(food->icon_name, "first");
  EXPECT_EQ(tables.GetFoodData(40000)->icon_name, "second");
}

TEST_F(Tables, AnIdIsLookedUpInItsOwnBlockAndTheFirstRowWins) {
  LoadFoods(R"({"id": 40000, "score": 1, "is_deffalut": true}, {"id": 40000, "score": 2}, {"id": 9999})");
  tables.serializableMatchMedalDatas.datas = {{.id = 70000, .is_deffalut = true}};
  tables.serializeableGasLevelPerDatas.datas = {{{.target_id = 30000, .target_level = 1}},
                                                {{.target_id = 30000, .target_level = 2, .need_gold_amount = 7}}};

  EXPECT_EQ(tables.GetFoodData(40000)->score, 1);
  EXPECT_EQ(tables.GetItemData(40000), tables.GetFoodData(40000));
  // A row existing is not enough: 9999 and 70000 are both in tables, yet this lookup finds
  // neither.
  for (const int id : {-40000, 9999, 10000, 70000}) EXPECT_FALSE(tables.GetItemData(id)) << id;
  EXPECT_THAT(IdsOf(tables.GetIsDeffalutItem(IT_FOOD)), ElementsAre(40000));
  EXPECT_THAT(tables.GetIsDeffalutItem(IT_MEDAL), IsEmpty());

  EXPECT_EQ(tables.GetLevelPerData(IT_GAS, 30000, 2)->need_gold_amount, 7);
  EXPECT_FALSE(tables.GetLevelPerData(IT_GAS, 30000, 3));
  EXPECT_FALSE(tables.GetLevelPerData(IT_FOOD, 30000, 2));
}

TEST_F(Tables, RandomPicksKeepToDisplayedFoodsOfTheRatingsAskedFor) {
  LoadFoods(R"({"id": 0, "item_rating": 0, "is_display": true}, {"id": 1, "item_rating": 1, "is_display": true},
               {"id": 2, "item_rating": 3, "is_display": true}, {"id": 3, "item_rating": 3, "is_display": true},
               {"id": 4, "item_rating": 3}, {"id": 5, "item_rating": 4, "is_display": true})");
  std::set<int> picked;
  // Both ends of the range count, so ratings 1 to 3 are allowed. Food 4 fits by rating but is not
  // on show. Many draws are needed to see every candidate.
  for (int i = 0; i < 100; ++i) picked.insert(tables.GetRandomRangeTargetTypeItemData(RT_RARE, RT_EPIC, IT_FOOD)->id);
  EXPECT_THAT(picked, ElementsAre(1, 2, 3));
  EXPECT_FALSE(tables.GetRandomRangeTargetTypeItemData(RT_UNIQUE, RT_UNIQUE, IT_FOOD));

  // Asking for five when only two fit returns those two, without repeats.
  EXPECT_THAT(IdsOf(tables.GetTargetRatingRandomItemDatas(RT_EPIC, IT_FOOD, 5)), UnorderedElementsAre(2, 3));
  EXPECT_THAT(IdsOf(tables.GetRandomItemDatas(IT_FOOD, 9)), UnorderedElementsAre(0, 1, 2, 3, 5));
  EXPECT_THAT(tables.GetRandomItemDatas(IT_EMOJI, 3), IsEmpty());
}

TEST_F(Tables, ABotNeverBearsThePlayersName) {
  tables.serializableBotTableData.datas = {{.nickname = "Kim", .bot_rating = RT_RARE}};
  EXPECT_TRUE(tables.GetBotData(RT_RARE, "kim"));
  // The name is compared with case, so "Kim" rules out the only bot of this rating while "kim"
  // does not.
  EXPECT_FALSE(tables.GetBotData(RT_RARE, "Kim"));
  EXPECT_FALSE(tables.GetBotData(RT_EPIC, "Ann"));
}

}  // namespace
}  // namespace skewer
