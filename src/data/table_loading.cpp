/*
 * Fills the tables of GameTables from packaged JSON files. Each public method pairs a path with a
 * holder and leaves the work to Load, which parses the file, converts every list in it through
 * ReadRows and puts the rows into the holder. Lookups hand out pointers to rows, so a repeated
 * read must not invalidate them: Load either overwrites rows in place or keeps the old ones in
 * m_replacedRows.
 */
#include <fmt/core.h>

#include <algorithm>

#include "base/json_mapping.h"
#include "data/game_tables.h"
#include "platform/resources.h"

namespace skewer {
namespace {

// A file without its list has no rows.
template <typename Row>
std::vector<Row> ReadRows(const Json* list) {
  std::vector<Row> rows;
  if (!list) return rows;
  for (const Json& row : list->AsArray()) {
    try {
      rows.push_back(FromJson<Row>(row));
    } catch (const JsonError& error) {
      // The failing row has not been added yet, hence the + 1: with two rows read, the error is in
      // row 3.
      json_mapping::RethrowWithin(fmt::format("row {}", rows.size() + 1), error);
    }
  }
  return rows;
}

}  // namespace

// The template is defined only here, so a method that loads another table belongs in this file as
// well.
template <typename File>
void GameTables::Load(std::string_view path, File& holder) {
  const std::string file = std::string(path) + ".json";
  try {
    const Json json = Json::Parse(Resources::Read(file));
    if (!json.IsObject()) throw JsonError("expected an object");
    // Runs once for each list in the holder, with the field's name as the JSON key; Row is deduced
    // from the field.
    ForEachField(holder, [&]<typename Row>(const char* listKey, std::vector<Row>& rows) {
      // All rows of a list are converted before the stored ones are touched, so a bad row leaves
      // that list as it was.
      std::vector<Row> fresh = ReadRows<Row>(json.Find(listKey));
      // With an unchanged count the new values are assigned over the old rows. Pointers to them
      // stay valid and show the new values.
      if (fresh.size() == rows.size()) {
        std::ranges::copy(fresh, rows.begin());
        return;
      }
      // With another count, say 12 rows after 10, the vectors trade buffers, and `fresh` now owns
      // the 10 old rows.
      rows.swap(fresh);
      // Moving a vector keeps its elements where they are, so old pointers still work but show the
      // old values. These rows stay as long as the tables do. On a first read there is nothing to
      // keep.
      if (!fresh.empty()) m_replacedRows.push_back(std::make_shared<std::vector<Row>>(std::move(fresh)));
    });
  } catch (const JsonError& error) {
    // Only JSON errors are caught, to add the file's name; other exceptions pass through
    // unchanged.
    throw Resources::Damaged(file, error.what());
  }
}

void GameTables::LoadLocalizeData() { Load("Data/Localize/LocalizeData", serializableLocalizeData); }

void GameTables::LoadInAppData() {
  Load("Data/InApp/InAppPackageData", serializableInAppPackageData);
  Load("Data/InApp/InAppGoodsData", serializableInAppGoodsData);
}

// Load appends only the extension, so Resources::Read receives the backslashes as written.
void GameTables::LoadFoodItem() { Load("Data\\Item\\FoodData", serializeableFoodItemDatas); }

// The files are read one after the other: if the second fails, the first table already has its new
// rows.
void GameTables::LoadStickItem() {
  Load("Data\\Item\\StickData", serializeableStickItemDatas);
  Load("Data\\Item\\StickLevelPerData", serializeableStickLevelPerDatas);
}

void GameTables::LoadAccItem() {
  Load("Data\\Item\\AccData", serializeableAccItemDatas);
  Load("Data\\Item\\AccLevelPerData", serializeableAccLevelPerDatas);
}

void GameTables::LoadGasItem() {
  Load("Data\\Item\\GasData", serializeableGasItemDatas);
  Load("Data\\Item\\GasLevelPerData", serializeableGasLevelPerDatas);
}

void GameTables::LoadSkillItem() {
  Load("Data\\Item\\SkillData", serializeableSkillItemDatas);
  Load("Data\\Item\\SkillLevelPerData", serializeableSkillLevelPerDatas);
}

void GameTables::LoadGoodsItem() { Load("Data\\Store\\GoodsData", serializableGoodsDatas); }

// Emojis, icons and medals share one holder type, so the compiler will not notice a path paired
// with the wrong one of them.
void GameTables::LoadEmojiItem() { Load("Data\\Item\\EmojiData", serializableEmojiData); }

void GameTables::LoadIconItem() { Load("Data\\Item\\IconData", serializableIconData); }

void GameTables::LoadMatchMedalData() { Load("Data\\Item\\MatchMedalData", serializableMatchMedalDatas); }

void GameTables::LoadStageFoodData() { Load("Data\\Stage\\FoodStageData", serializableFoodStageTableDatas); }

void GameTables::LoadThrowData() { Load("Data\\Stage\\ThrowData", serializableThrowTableDatas); }

void GameTables::LoadMatchThrowData() { Load("Data\\Stage\\MatchThrowData", serializableMatchThrowTableDatas); }

void GameTables::LoadThrowPatternData() { Load("Data\\Stage\\ThrowPatternData", serializableThrowPatternTableDatas); }

void GameTables::LoadMatchThrowPatternData() {
  Load("Data\\Stage\\MatchThrowPatternData", serializableMatchThrowPatternTableDatas);
}

void GameTables::LoadMatchMapData() { Load("Data\\Stage\\MatchMapData", serializableMatchMapDataDatas); }

void GameTables::LoadBotData() { Load("Data\\Stage\\BotData", serializableBotTableData); }

void GameTables::LoadStoreItemData() {
  Load("Data/Store/StoreItemData", serializableStoreItemData);
  Load("Data/Store/StoreBoxData", serializableStoreBoxData);
}

void GameTables::LoadRewardAdData() { Load("Data/Store/RewardAdData", serializableRewardAdData); }

void GameTables::LoadProbabilitiesData() {
  Load("Data/Probability/StoreRecommandItemProbabilityData", serializableStoreRecommandItemProbabilityData);
  Load("Data/Probability/BoxProbabilityData", serializableBoxProbabilityData);
}

void GameTables::LoadRankAndLevelTable() {
  Load("Data/UserInfo/RankTable", serializableRankTable);
  Load("Data/UserInfo/LevelTable", serializableLevelTable);
}

void GameTables::LoadMissionData() { Load("Data/Mission/MissionData", serializableMissionData); }

void GameTables::LoadAttendanceData() { Load("Data/Attendance/AttendanceData", serializableAttendanceData); }

// Safe to repeat for code that holds rows, since Load keeps their addresses valid; m_replacedRows
// grows only when a table's row count has changed.
void GameTables::LoadStageData() {
  LoadStageFoodData();
  LoadThrowData();
  LoadMatchThrowData();
  LoadThrowPatternData();
  LoadMatchThrowPatternData();
}

}  // namespace skewer
