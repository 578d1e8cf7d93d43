/*
 * Checks how player records turn into backend rows and back: the fixed column names and kinds, the
 * text form of amounts, the refusal of unreadable rows, the defaults for older ones, and the rules
 * for spending and equipping items. GetParam gives a record's columns and Load takes a list of
 * rows, so most tests build a row from the first, alter it and pass it to the second.
 * PlayForAWhile fills records with known values, so that a lost or changed column shows.
 */
#include <gmock/gmock.h>

#include <set>

#include "player/player_test.h"
#include "player/records/columns.h"
#include "player/sample_records.h"

namespace skewer {
namespace {

using RecordColumns = LocalPlayerTest;

// Load takes a list of rows, as a table query gives it, so a single row has to be wrapped.
Json RowsOf(Json row) { return Json::Array{std::move(row)}; }

Json Without(const Json& row, std::string_view column) {
  Json::Object cells = row.AsObject();
  std::erase_if(cells, [&](const Json::Member& cell) { return cell.key == column; });
  return cells;
}

// Cells in a form that reads at a glance: "text", 12, true, {map} and [list].
std::string Outline(const Json& cells) {
  // Each cell is an object whose first member names its kind and holds its value, so {"gold":
  // {"S": "x"}} becomes gold="x". Maps recurse, and every entry of a list has to be a map.
  std::string outline;
  for (const auto& [column, cell] : cells.AsObject()) {
    const auto& [kind, value] = cell.AsObject().front();
    outline += (outline.empty() ? "" : " ") + column + "=";
    if (kind == "M") {
      outline += "{" + Outline(value) + "}";
    } else if (kind == "L") {
      outline += "[";
      for (const Json& entry : value.AsArray()) outline += "{" + Outline(entry.At("M")) + "}";
      outline += "]";
    } else {
      // A number is read through BackendRow, which gives it without quotes; other kinds are dumped
      // as JSON, so a text keeps its quotes and "5" can be told from 5.
      outline += kind == "N" ? BackendRow(cells).Text(column) : value.Dump();
    }
  }
  return outline;
}

// Other players and earlier runs rely on these names and kinds.
TEST_F(RecordColumns, AreStoredUnderTheirFixedNames) {
  PlayForAWhile(Player());
  std::map<std::string, std::string> stored;
  for (BackEndData* record : Player().Records()) stored[record->tableName] = Outline(record->GetParam().Cells());

  const std::map<std::string, std::string> expected = {
      {"UserInfoData",
       R"(id="kim@example.com" level=2 levelPoint=3 rank=4 rankPoint=5 iconID=40007 bComplateTutorial=true )"
       "signUpType=1 EquipStickData={id=10007 level=2 count=7 Item_Type=0} "
       "EquipAccData={id=20007 level=2 count=7 Item_Type=1} EquipGasData={id=30007 level=2 count=7 Item_Type=2} "
       "emojiIDs=[{emojiID=60007}{emojiID=0}{emojiID=60000}] EquipSkillItemArr=[{id=0 level=0 count=0 Item_Type=0}"
       "{id=50007 level=2 count=7 Item_Type=4}{id=0 level=0 count=0 Item_Type=4}]"},
      {"UserGoodsData", R"(grumePoint="1.250000E+003" gold="1.0000001E+007" bill="5.000000E+000")"},
      {"UserMatchData",
       R"(victory=1 defeat=2 winStraightCount=3 winStraightMax=4 getGold="1.23456789E+008" maxCombo=5 maxScore=812.7 )"
       R"(unfinishedMode=0 unfinishedMap=0 unfinishedFee="0.000000E+000" unfinishedRelay="" unfinishedTicket="" )"
       R"(unfinishedEnding=0 unfinishedScore=0 unfinishedCombo=0)"},
      {"UserMatchAgilityData", R"(earnGold="1.250000E+003" gameMode=2 maxCombo=6 victory=7 defeat=8)"},
      {"UserMatchSkillData", R"(earnGold="1.250000E+003" gameMode=1 maxCombo=6 victory=7 defeat=8)"},
      {"UserGoldRushData", R"(earnGold="1.250000E+003" gameMode=0 maxCombo=6 maxStage=7)"},
      {"UserMatchMapData", "MatchMapList=[{MapID=300000 Point=40}{MapID=300001 Point=5}]"},
      {"UserMedalData", "UserMedalDataList=[{id=70007 level=2 count=7 Item_Type=6 newItem=false}]"},
      {"UserStoreData",
       "storeResetTimeStamp=5000000001 adsItemstoreResetTimeStamp=2 adsGoodsstoreResetTimeStamp=3 "
       "itemList=[{id=1 targetId=2 gold=3 bill=4 count=5 isPurchase=true}]"},
      {"UserPackageData", "storeResetTimeStamp=1 BuyPackageItemDatas=[{packageId=3 resetTimeStamp=5000000002}]"},
      {"UserRewardAdData", "resetTimeStamp=1 UserRewardAdDataList=[{id=2 bCanReceive=false bIsReceived=true}]"},
      {"UserMissionData",
       "resetTimeStamp=5000000003 UserMissionDataList=[{id=800001 count=3 bCanReceive=true bIsReceived=false}]"},
      {"UserAttendanceData",
       "nextTimeStamp=1 today=2 UserAttendanceDataList=[{day=3 attendance_type=1 bCanReceive=false bIsReceived=true}]"},
  };
  // A table that no record has reads as an empty text here, and so fails the comparison. In the
  // profile, slot 0 was emptied by EquipSkill and has Item_Type=0, while slot 2, which
  // PlayForAWhile leaves alone, has Item_Type=4.
  for (const auto& [table, columns] : expected) EXPECT_EQ(stored[table], columns);
  for (const std::string kind : {"Stick", "Acc", "Gas", "Food", "Skill", "Emoji"}) {
    EXPECT_THAT(stored["User" + kind + "Data"], testing::StartsWith("User" + kind + "DataList=[{id="));
  }
}

TEST(AmountText, HasSixDecimalsOrAsManyAsItNeeds) {
  EXPECT_EQ(AmountToText(0), "0.000000E+000");
  EXPECT_EQ(AmountToText(100), "1.000000E+002");
  EXPECT_EQ(AmountToText(-1e100), "-1.000000E+100");
  // The sum is not exactly 0.3, and six decimals would lose the difference, so the text grows to
  // sixteen. The exponent keeps its sign and three digits.
  EXPECT_EQ(AmountToText(0.1 + 0.2), "3.0000000000000004E-001");
}

// Every column of every record is dropped, and then spoilt, in a row that would otherwise change the record.
TEST_F(RecordColumns, ARowThatCannotBeReadChangesNothing) {
  // What a row may lack without being refused: a single column as table.column, or any column of a
  // table named alone. These must still be refused when they are present but spoilt.
  const std::set<std::string> optional = {"UserInfoData.bComplateTutorial",
                                          "UserMatchData.getGold",
                                          "UserMatchData.unfinishedMode",
                                          "UserMatchData.unfinishedMap",
                                          "UserMatchData.unfinishedFee",
                                          "UserMatchData.unfinishedEnding",
                                          "UserMatchData.unfinishedScore",
                                          "UserMatchData.unfinishedCombo",
                                          "UserAttendanceData.today",
                                          "UserGoodsData",
                                          "UserMatchAgilityData",
                                          "UserMatchSkillData",
                                          "UserGoldRushData"};
  // A second player supplies the rows, so their values differ from those of the record under test,
  // and a load that stopped halfway would leave a trace.
  UserManager other;
  for (BackEndData* record : other.Records()) record->Init();
  PlayForAWhile(other);

  // Records() has the same order in both managers, so the index pairs each record with a row of
  // its own table.
  for (int i = 0; i < UserManager::kRecordCount; ++i) {
    BackEndData& record = *Player().Records()[i];
    const Json row = other.Records()[i]->GetParam().Cells();
    for (const auto& [column, cell] : row.AsObject()) {
      SCOPED_TRACE(record.tableName + "." + column);
      const Json before = record.GetParam().Cells();
      // Any cell reads as a text, so a text column cannot be spoilt.
      if (column == "unfinishedRelay" || column == "unfinishedTicket") continue;
      // The text "nan" would pass as a profile's id, so that column gets a list instead. Amounts
      // are stored as text too, but "nan" is no amount and must be refused like a wrong kind.
      const Json spoilt = Json::Parse(column == "id" ? R"({"L": []})" : R"({"S": "nan"})");
      // Set works on a copy of the row, so each pass spoils one column only.
      EXPECT_THROW(record.Load(RowsOf(Json(row).Set(column, spoilt))), JsonError);
      if (!optional.contains(record.tableName) && !optional.contains(record.tableName + "." + column)) {
        EXPECT_THROW(record.Load(RowsOf(Without(row, column))), JsonError);
      }
      // Holds after both refused loads: a row is taken whole or not at all, even when the columns
      // before the bad one were readable.
      EXPECT_EQ(record.GetParam().Cells(), before);
    }
  }
}

TEST_F(RecordColumns, AProfileHasUpToThreeSkillSlots) {
  UserInfoData& info = Player().m_UserInfoData;
  BackendParam row = info.GetParam();
  const auto skill = BackendParam().Add("id", 50003).Add("level", 1).Add("count", 1).Add("Item_Type", IT_SKILL);

  // Four skills are one too many. The whole row is refused, so not even the first slot is filled.
  EXPECT_THROW(info.Load(RowsOf(row.Add("EquipSkillItemArr", std::vector(4, skill)).Cells())), JsonError);
  EXPECT_FALSE(info.EquippedSkill(0));

  // Two skills fill slots 0 and 1 and leave the third empty. The nickname is read when a row has
  // it, although the profile's own saved columns do not include it.
  info.Load(RowsOf(row.Add("EquipSkillItemArr", std::vector(2, skill)).Add("nickname", "Kim").Cells()));
  EXPECT_EQ(info.EquippedSkill(1)->id, 50003);
  EXPECT_FALSE(info.EquipSkillItemArr[2]);
  EXPECT_EQ(info.nickname, "Kim");
}

TEST_F(RecordColumns, OlderRowsAreReadWithTheirDefaults) {
  UserManager& player = Player();
  PlayForAWhile(player);

  // Amounts may also come as plain numbers. A NULL cell gives 0, while the missing bill keeps the
  // 5 from PlayForAWhile.
  player.m_UserGoodsData.Load(Json::Parse(R"([{"gold": {"N": 250}, "grumePoint": {"NULL": true}}])"));
  EXPECT_EQ(player.m_UserGoodsData.gold, 250);
  EXPECT_EQ(player.m_UserGoodsData.grumePoint, 0);
  EXPECT_EQ(player.m_UserGoodsData.bill, 5);
  // What a float on the way left in an older save reads as the hundredths that it stood for.
  player.m_UserGoodsData.Load(
      Json::Parse(R"([{"gold": {"S": "2.3149549997329712E+004"}, "bill": {"N": "73.70000076"}}])"));
  EXPECT_EQ(player.m_UserGoodsData.gold, 23149.55);
  EXPECT_EQ(player.m_UserGoodsData.bill, 73.7);

  // In an empty row the missing earnGold keeps its 1250, but the missing counters fall back to 0.
  player.m_UserMatchAgilityData.Load(Json::Parse("[{}]"));
  EXPECT_EQ(Outline(player.m_UserMatchAgilityData.GetParam().Cells()),
            R"(earnGold="1.250000E+003" gameMode=2 maxCombo=0 victory=0 defeat=0)");

  // The record held 2, so the 1 is the default for a missing column and not a value left over.
  player.m_UserAttendanceData.Load(RowsOf(Without(player.m_UserAttendanceData.GetParam().Cells(), "today")));
  EXPECT_EQ(player.m_UserAttendanceData.today, 1);

  // A number may be quoted or bare. The loaded list replaces the old one, which held stick 10007,
  // and an entry without newItem counts as new.
  player.m_UserStickData.Load(Json::Parse(R"([{"UserStickDataList": {"L": [
    {"M": {"id": {"N": 10001}, "level": {"N": "2"}, "count": {"N": 3}, "Item_Type": {"N": 0}}}]}}])"));
  ASSERT_EQ(player.m_UserStickData.userItemDataList.size(), 1u);
  EXPECT_TRUE(player.m_UserStickData.FindItemData(10001)->newItem);
}

TEST_F(RecordColumns, CardsAreSpentOnlyFromWhatIsOwned) {
  UserItemDataList& sticks = Player().m_UserStickData;
  sticks.AddItem(10003, 5);
  // Stick 10003 starts at level 1 with 5 cards: using 1 leaves 4, and levelling up for 3 leaves
  // level 2 with 1. Stick 10004 is not owned, so both calls do nothing and must not create it.
  for (const int id : {10003, 10004}) {
    sticks.UseItem(id, 1);
    sticks.LevelUpItem(id, 3);
  }
  const OwnedItem stick = UserItemData::GetItemData(IT_STICK, 10003);
  EXPECT_EQ(std::tie(stick->level, stick->count), std::tuple(2, 1));
  EXPECT_FALSE(UserItemData::GetItemData(IT_STICK, 10004));
  // For this emoji the lookup gives an item with id 0, where the stick that is not owned gives a
  // null.
  EXPECT_EQ(UserItemData::GetItemData(IT_EMOJI, 60000)->id, 0);
}

TEST_F(RecordColumns, ASkillMovesBetweenSlots) {
  UserInfoData& info = Player().m_UserInfoData;
  const OwnedItem skill = Player().m_UserSkillData.FindItemData(50000);
  const auto slots = [&] { return std::vector{info.EquippedSkill(0), info.EquippedSkill(1), info.EquippedSkill(2)}; };

  info.EquipSkill(0, skill);
  // Equipping a skill again in the slot it already has must not clear that slot.
  info.EquipSkill(0, skill);
  EXPECT_THAT(slots(), testing::ElementsAre(skill, nullptr, nullptr));
  // A skill sits in one slot at a time, so filling slot 1 empties slot 0.
  info.EquipSkill(1, skill);
  EXPECT_THAT(slots(), testing::ElementsAre(nullptr, skill, nullptr));
  // Slots run from 0 to 2. With 3 the skill still leaves its old slot but enters no other, so all
  // end up empty.
  info.EquipSkill(3, skill);
  EXPECT_THAT(slots(), testing::Each(nullptr));
  // The slots hold the very item from the skill list, so emptying one must drop the pointer and
  // not wipe the item.
  EXPECT_EQ(skill->id, 50000);
}

}  // namespace
}  // namespace skewer
