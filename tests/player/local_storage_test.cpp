/*
 * Exercises the player's records as JSON files on the device, one file per record, through first
 * run, restart, damage, failed commits and kills in the middle of saving. Changes are made in
 * memory, directly or through the wallet and belongings, and reach the files by a direct write, by
 * a save of their own or when a PlayerAction ends. Tests then compare memory with the files, often
 * after Relaunch has read them back. A field set directly on a record is not saved by that alone,
 * and several tests rely on this.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <random>
#include <set>

#include "base/files.h"
#include "base/text.h"
#include "framework/language/localize.h"
#include "player/action.h"
#include "player/belongings.h"
#include "player/player_test.h"
#include "player/sample_records.h"
#include "player/storage/local_files.h"
#include "player/wallet.h"
#include "support/fault_moments.h"

namespace skewer {
namespace {

using local_files::PathOf;
using LocalStorage = LocalPlayerTest;

// A file that cannot be read makes value() throw, so the test fails there instead of comparing
// with nothing.
Json FileOf(const BackEndData& record) { return Json::Parse(ReadFile(PathOf(record)).value()); }

// With those of an inner object, or of a list's last entry, in braces.
std::string KeysOf(const Json& object) {
  std::string keys;
  for (const auto& [key, value] : object.AsObject()) {
    // A list must have an entry here, as back() on an empty one is undefined. {"a": 1, "b": [{"c":
    // 2}]} gives "a b{c}", while a list of plain numbers gives only its key.
    const Json& inner = value.IsArray() ? value.AsArray().back() : value;
    keys += (keys.empty() ? "" : " ") + key + (inner.IsObject() ? "{" + KeysOf(inner) + "}" : "");
  }
  return keys;
}

TEST_F(LocalStorage, AFirstRunWritesTheDefaultsAndLeavesOutWhatNeedsTheBackend) {
  UserManager& player = Player();
  for (const BackEndData* record : player.Records()) {
    const bool isLeftOut = record == &player.m_UserRewardAdData || record == &player.m_UserMissionData ||
                           record == &player.m_UserAttendanceData;
    // Unequal means that a file exists exactly when its record is not one of the three left out.
    EXPECT_NE(FileExists(PathOf(*record)), isLeftOut) << record->tableName;
  }
  EXPECT_THAT(PathOf(player.m_UserStickData), testing::EndsWith("/Data/UserStickData.json"));
  EXPECT_EQ(FileOf(player.m_UserGoodsData), Json::Parse(R"({"inDate": "", "tableName": "UserGoodsData",
    "m_bChangeData": false, "grumePoint": 0.0, "gold": 100.0, "bill": 0.0})"));

  EXPECT_TRUE(Tables().m_bIsLoadInGameData);
  EXPECT_THAT(Tables().serializableMissionData.datas, testing::IsEmpty());
  for (int id = 40000; id <= 40004; ++id) EXPECT_TRUE(belongings::Owns(id)) << id;
  EXPECT_TRUE(player.m_UserMatchMapData.Find(kFirstMatchMapId));
}

TEST_F(LocalStorage, EveryRecordSurvivesARestart) {
  PlayForAWhile(Player());
  // A quote and letters outside ASCII show that text is escaped and read back unchanged.
  Player().m_UserInfoData.nickname = "김\"Kim";
  const std::vector<Json> before = AllColumns();
  // Written directly, record by record, so that those which a first run leaves out get a file too.
  for (const BackEndData* record : Player().Records()) local_files::Write(*record);
  // An empty skill slot is written as an entry with id 0, not dropped from the array.
  EXPECT_EQ(FileOf(Player().m_UserInfoData).At("EquipSkillItemArr").AsArray()[0].At("id"), 0);

  Relaunch();
  // A start leaves the missions empty even though their file exists, so they and the attendance
  // are read by hand before the columns are compared.
  EXPECT_THAT(Player().m_UserMissionData.UserMissionDataList, testing::IsEmpty());
  ASSERT_TRUE(local_files::Read(Player().m_UserMissionData));
  ASSERT_TRUE(local_files::Read(Player().m_UserAttendanceData));
  EXPECT_EQ(AllColumns(), before);
  EXPECT_EQ(Player().m_UserInfoData.nickname, "김\"Kim");
  // The file holds the equipped stick as an item of its own, beside the one in the stick list;
  // after reading, the two must still agree.
  EXPECT_EQ(Player().m_UserInfoData.EquipStickItem, belongings::Find(10007));
  EXPECT_EQ(Player().m_UserInfoData.EquippedSkill(1), belongings::Find(50007));
}

// Renaming a field would silently lose what players have saved under its old name.
TEST_F(LocalStorage, FilesKeepTheirKeys) {
  const std::string item = "{Item_Type id level count newItem}";
  const std::string mode = "earnGold gameMode maxCombo victory defeat";
  std::map<std::string, std::string> keys = {
      {"UserInfoData",
       "id nickname level levelPoint rank rankPoint signUpType iconID bComplateTutorial EquipStickItem" + item +
           " EquipGasItem" + item + " EquipAccItem" + item + " EquipSkillItemArr" + item + " emojiIDs"},
      {"UserGoodsData", "grumePoint gold bill"},
      {"UserMatchData",
       "victory defeat winStraightCount winStraightMax maxCombo getGold maxScore unfinishedMode unfinishedMap "
       "unfinishedFee unfinishedRelay unfinishedTicket unfinishedEnding unfinishedScore unfinishedCombo"},
      {"UserMatchAgilityData", mode},
      {"UserMatchSkillData", mode},
      {"UserGoldRushData", "earnGold gameMode maxCombo maxStage"},
      {"UserMatchMapData", "MatchMapList{MapID Point}"},
      {"UserStoreData",
       "storeResetTimeStamp adsItemstoreResetTimeStamp adsGoodsstoreResetTimeStamp "
       "itemList{id targetId gold bill count isPurchase}"},
      {"UserPackageData", "BuyPackageItemDatas{resetTimeStamp packageId} storeResetTimeStamp"},
      {"UserRewardAdData", "resetTimeStamp UserRewardAdDataList{bCanReceive bIsReceived id}"},
      {"UserMissionData", "resetTimeStamp UserMissionDataList{bCanReceive bIsReceived id count}"},
      {"UserAttendanceData", "nextTimeStamp today UserAttendanceDataList{day attendance_type bCanReceive bIsReceived}"},
  };
  // These seven records share one layout, a single list of items.
  for (const std::string kind : {"Stick", "Acc", "Gas", "Food", "Skill", "Emoji", "Medal"}) {
    keys["User" + kind + "Data"] = "userItemDataList" + item;
  }

  // Play fills the lists first, since KeysOf looks into the last entry of each.
  PlayForAWhile(Player());
  for (const BackEndData* record : Player().Records()) {
    local_files::Write(*record);
    // The comparison covers the order of the keys as well as their names. A table without an entry
    // in the map gets an empty string, so a new record with fields of its own fails here until its
    // keys are listed.
    EXPECT_EQ(KeysOf(FileOf(*record)), "inDate tableName m_bChangeData " + keys[record->tableName]);
  }
}

TEST_F(LocalStorage, AnUnreadableFileIsSetAsideBeforeTheDefaultsReplaceIt) {
  const std::string path = PathOf(Player().m_UserGoodsData);
  // Cut short, of the wrong type, and empty. The order matters: files set aside in earlier rounds
  // stay, so each later case gets the next number in its suffix.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"gold": 9999, "bi)", ".unreadable"},
      {R"({"gold": 9999, "bill": "many"})", ".unreadable-2"},
      {"", ".unreadable-3"},
  };
  for (const auto& [contents, suffix] : cases) {
    WriteFileSafely(path, contents);
    Relaunch();
    EXPECT_EQ(wallet::Balance(GT_GOLD), 100);
    EXPECT_EQ(FileOf(Player().m_UserGoodsData).At("gold").AsNumber(), 100);
    // The damaged contents are kept byte for byte, while the defaults, with 100 gold, take over
    // the original path.
    EXPECT_EQ(ReadFile(path + suffix), contents);
  }
}

TEST_F(LocalStorage, ReadingTheFilesAgainDropsWhatWasNotSaved) {
  Player().m_UserGoodsData.gold = 5;
  belongings::Find(10000)->level = 9;
  Tables().LoadUserInfo();
  EXPECT_EQ(wallet::Balance(GT_GOLD), 100);
  EXPECT_EQ(belongings::Find(10000)->level, 1);
  // Reading replaces the items, so the equipped stick must match the one now in the list, not the
  // one changed above.
  EXPECT_EQ(Player().m_UserInfoData.EquipStickItem, belongings::Find(10000));
}

TEST_F(LocalStorage, AnEditedFileCannotRedirectSavesOrLeaveHoles) {
  const std::string path = PathOf(Player().m_UserStickData);
  // The table name in the file must not decide where the record is saved, and the null entry must
  // not end up as an item.
  WriteFileSafely(path, R"({"tableName": "../Elsewhere", "userItemDataList": [null, {"id": 10003, "level": 2}]})");
  WriteFileSafely(PathOf(Player().m_UserInfoData), R"({"EquipStickItem": null, "emojiIDs": [60001]})");
  Relaunch();
  EXPECT_EQ(PathOf(Player().m_UserStickData), path);
  EXPECT_EQ(belongings::Find(10003)->level, 2);
  EXPECT_TRUE(Player().m_UserInfoData.EquipStickItem);
  // A list shorter than its three places is filled up with zeros.
  EXPECT_THAT(Player().m_UserInfoData.emojiIDs, testing::ElementsAre(60001, 0, 0));
}

TEST_F(LocalStorage, ASaveThatFailsIsToldAndUndoneInMemoryAndKeepsTheOldFile) {
  // In the way of the journal, which makes the commit of several files durable.
  const std::string obstacle =
      std::filesystem::path(PathOf(Player().m_UserGoodsData)).replace_filename("commit.journal.tmp/in-the-way");
  // A folder with something in it now stands where the journal's temporary file would go, so the
  // commit fails before either record's file is replaced.
  std::filesystem::create_directories(obstacle);
  {
    // The action groups both changes into one commit, made when it goes out of scope; the checks
    // must therefore come after the closing brace.
    PlayerAction action;
    wallet::Add(GT_GOLD, 5);
    belongings::Grant(10003, 2);
  }
  EXPECT_EQ(wallet::Balance(GT_GOLD), 100);
  EXPECT_FALSE(belongings::Find(10003));
  EXPECT_EQ(FileOf(Player().m_UserGoodsData).At("gold").AsNumber(), 100);
  EXPECT_TRUE(Drive().Shows(Localize("ui_notification_save_failed", Localize("ui_save_reason_disk_error"))));

  // An exception that leaves an action undoes it the same way, and saves nothing.
  std::filesystem::remove_all(std::filesystem::path(obstacle).parent_path());
  Drive().Back();
  // Unwinding destroys the action before the exception is caught, so the undo is complete by the
  // time the balance is checked.
  EXPECT_THROW(
      {
        PlayerAction action;
        wallet::Add(GT_GOLD, 7);
        throw std::runtime_error("between the charge and the grant");
      },
      std::runtime_error);
  EXPECT_EQ(wallet::Balance(GT_GOLD), 100);
  EXPECT_EQ(FileOf(Player().m_UserGoodsData).At("gold").AsNumber(), 100);
  // Outside an action the change is saved at once. 105 is the first 100 plus this 5, so neither
  // undone amount has come back.
  wallet::Add(GT_GOLD, 5);
  EXPECT_EQ(FileOf(Player().m_UserGoodsData).At("gold").AsNumber(), 105);
}

// A child process saves every record, round after round, and reports each round. Each record carries the number of
// its last round in the mark that a purchase leaves on it, and the goods and medals hold it in every field as well, so
// a torn, lost or mixed-up file shows. Each kill comes at a moment of saving drawn from the next two rounds: before a
// write, sync, rename or removal of a record's file or of the journal that goes before it.
TEST_F(LocalStorage, KilledWhileSavingEachRecordIsOldOrNew) {
  constexpr int kMedals = 300;
  constexpr int kKills = 40;
  UserManager& player = Player();
  const auto saveRound = [&](int round) {
    UserGoodsData& goods = player.m_UserGoodsData;
    goods.gold = goods.bill = goods.grumePoint = round;
    for (const OwnedItem& medal : player.m_UserMedalData.userItemDataList) medal->count = round;
    SaveRound(player, round);
  };
  for (int i = 0; i < kMedals; ++i) player.m_UserMedalData.AddItem(70000 + i, 0);
  fault_moments::Watch();
  saveRound(0);
  fault_moments::StopWatching();
  const int momentsARound = fault_moments::Reached();
  // Shows that the moments are really being counted, and keeps the remainder below from dividing
  // by zero.
  ASSERT_GE(momentsARound, 4 * UserManager::kRecordCount);

  // A half-written file lies beside its record until the rename.
  const auto caughtWriting = [&] {
    std::set<std::string> tables;
    for (const BackEndData* record : player.Records()) {
      if (FileExists(PathOf(*record) + ".tmp")) tables.insert(record->tableName);
    }
    return tables;
  };

  // A fixed seed draws the same sequence of numbers in every run.
  std::mt19937 chance(1);
  std::set<std::string> caught;
  int killsInAWrite = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    // Puts memory and files back to round 0, as the previous kill left them at some later round.
    saveRound(0);
    // The moment runs from 1 to twice the count of a round, so the kill may fall in the first or
    // the second round. The result is the last round that the child reported as finished.
    const int saved = KillWhileSaving(saveRound, {.atMoment = 1 + static_cast<int>(chance() % (2 * momentsARound))});

    // Looked at before Init, to see the folder as the kill left it.
    const std::set<std::string> writing = caughtWriting();
    killsInAWrite += !writing.empty();
    caught.insert(writing.begin(), writing.end());
    player.Init();
    // Missions and attendance belong to the backend, so a start does not read them.
    ASSERT_TRUE(local_files::Read(player.m_UserMissionData));
    ASSERT_TRUE(local_files::Read(player.m_UserAttendanceData));

    // The records are saved in order, so those of the unfinished round come first.
    std::string rounds;
    for (const BackEndData* record : player.Records()) {
      const std::optional<int> round = ParseNumber<int>(record->lastTransactionId);
      // A record may be one round ahead of the last report, since the child can die in the next
      // round or just before reporting it. A mark that is not a number equals neither and fails
      // too.
      ASSERT_TRUE(round == saved || round == saved + 1) << record->tableName << " " << record->lastTransactionId;
      rounds += *round == saved ? "o" : "n";
    }
    // A kill after three records of the new round gives "nnnooo..."; an old record before a new
    // one would mean that the order was broken.
    EXPECT_THAT(rounds, testing::MatchesRegex("n*o*")) << kill;
    // Goods and medals may come from different rounds, so each is compared with the mark in its
    // own record.
    const int goodsRound = std::stoi(player.m_UserGoodsData.lastTransactionId);
    const auto& medals = player.m_UserMedalData.userItemDataList;
    EXPECT_EQ(wallet::Balance(GT_GOLD), goodsRound);
    EXPECT_EQ(wallet::Balance(GT_BILL), goodsRound);
    ASSERT_EQ(medals.size(), kMedals);
    EXPECT_EQ(medals.front()->count, std::stoi(player.m_UserMedalData.lastTransactionId));
    EXPECT_EQ(medals.back()->count, medals.front()->count);
  }
  // A file that could not be parsed would have been set aside under this name when it was read.
  for (const BackEndData* record : player.Records()) EXPECT_FALSE(FileExists(PathOf(*record) + ".unreadable"));
  // Three moments of the ten of a record's save come while its new file lies beside it.
  EXPECT_GE(killsInAWrite, kKills / 5) << testing::PrintToString(caught);
}

TEST_F(LocalStorage, APriceIsTakenWholeOrNotAtAll) {
  EXPECT_TRUE(wallet::AddById(kGrumePointId, 10));
  {
    PlayerAction action;
    // The gold alone would suffice, but 11 points are asked and 10 are there, so nothing is taken.
    // Had the 60 gold gone, the charge two lines below would fail with 40 left.
    EXPECT_FALSE(wallet::Charge(action, {{GT_GOLD, 60}, {GT_GRUME_POINT, 11}}));
    // Prices in the same currency are added up: 120 is more than the 100 owned.
    EXPECT_FALSE(wallet::CanAfford({{GT_GOLD, 60}, {GT_GOLD, 60}}));
    EXPECT_TRUE(wallet::Charge(action, {{GT_GOLD, 60}, {GT_GRUME_POINT, 10}}));
  }
  Relaunch();
  EXPECT_EQ(wallet::Balance(GT_GOLD), 40);
  EXPECT_EQ(wallet::Balance(GT_GRUME_POINT), 0);

  // Taking 50 from 40 stops at zero instead of leaving a debt.
  wallet::Add(GT_GOLD, -50);
  EXPECT_EQ(wallet::Balance(GT_GOLD), 0);
}

TEST_F(LocalStorage, AGrantGoesWhereItsIdBelongsAndIsSaved) {
  const int startingCards = belongings::Find(10000)->count;
  for (const int id : {10000, 60005, 70000, kBillId}) EXPECT_TRUE(belongings::Grant(id, 3)) << id;
  // An id that belongs to no list of items and no currency is refused, and Grant says so by
  // returning false.
  for (const int id : {0, kFirstMatchMapId, 700003}) EXPECT_FALSE(belongings::Grant(id, 3)) << id;
  Relaunch();
  // A stick already owned gains 3 on its count, whereas an item granted for the first time starts
  // at level 1.
  EXPECT_EQ(belongings::Find(10000)->count, startingCards + 3);
  EXPECT_EQ(belongings::Find(60005)->level, 1);
  EXPECT_EQ(belongings::Find(70000)->Item_Type, IT_MEDAL);
  EXPECT_EQ(wallet::Balance(GT_BILL), 3);
}

}  // namespace
}  // namespace skewer
