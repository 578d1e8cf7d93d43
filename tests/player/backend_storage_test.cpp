#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "base/files.h"
#include "framework/language/localize.h"
#include "gameplay/clock/in_game_time_manager.h"
#include "gameplay/game_state.h"
#include "gameplay/in_game_manager.h"
#include "platform/application.h"
#include "player/action.h"
#include "player/belongings.h"
#include "player/player_test.h"
#include "player/records/record_titles.h"
#include "player/sample_records.h"
#include "player/wallet.h"
#include "protocol/endpoints.h"

namespace skewer {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

class BackendStorage : public BackendPlayerTest {
 protected:
  double StoredGold() { return BackendRow(rows["UserGoodsData"].at(0)).Double("gold"); }

  // The account is new, and its goods are the one record left without a row.
  void LoadWithoutGoodsRow() {
    Server().failures["InsertRow UserGoodsData"] = backend_error::kServerFault;
    LoadRecords();
    Server().failures.clear();
  }

  // The game's time goes on a second at a time, with every call answered after each: `everySecond` first.
  void AnswerEverySecondFor(int seconds, const std::function<void()>& everySecond = [] {}) {
    for (int second = 0; second < seconds; ++second) {
      everySecond();
      Drive().Wait(1);
      Answer();
    }
  }
};

TEST_F(BackendStorage, TablesComeOneStepAFrameAndThenTheRecordsAreRead) {
  EXPECT_THAT(Tables().serializableLocalizeData.LocalizeDatas, Not(IsEmpty()));
  Tables().StartLoadDataQueue();
  for (int step = 1; step <= 23; ++step) {
    EXPECT_FALSE(Tables().m_bIsLoadInGameData);
    EXPECT_EQ(Tables().GetStickData(10000) != nullptr, step > 2);
    Tables().StartLoadDataQueue();
    Drive().RunFrames();
    EXPECT_EQ(Tables().m_curLoadingCount, step);
  }
  EXPECT_EQ(Tables().m_maxLoadingCount, 23);
  EXPECT_TRUE(Tables().m_bIsLoadInGameData);

  const auto reads = Server().TakeCalls();
  ASSERT_THAT(reads, SizeIs(19));
  EXPECT_EQ(reads.front(), "GetMyPublicRows UserInfoData");
  EXPECT_EQ(reads.back(), "GetPrivateRows UserAttendanceData");
  Answer();
  EXPECT_TRUE(Player().m_bIsLoadBackEndData);
  EXPECT_EQ(Player().m_curLoadingCount, 19);
  for (const BackEndData* record : Player().Records()) EXPECT_THAT(rows[record->tableName], SizeIs(1));
}

TEST_F(BackendStorage, GoingToTheBackgroundAlsoRetriesAPackageWhoseSaveFailed) {
  Player().SaveAllDataByAsync();
  EXPECT_THAT(Server().TakeCalls(), IsEmpty());
  LoadRecords();
  const auto savesInBackground = [&] {
    Server().TakeCalls();
    Engine::Current().SetBackground(true);
    EXPECT_EQ(Server().GetQueueState(), QueueState::Stopped);
    Engine::Current().SetBackground(false);
    EXPECT_EQ(Server().GetQueueState(), QueueState::Running);
    Answer();
    return Server().TakeCalls();
  };
  EXPECT_THAT(savesInBackground(), testing::AllOf(SizeIs(17), Contains("UpdateRow UserMissionData")));

  Server().failures["UpdateRow UserPackageData"] = backend_error::kTimeout;
  Player().SaveUserPackageData();
  Answer();
  Server().failures.clear();
  // It is saved again, in the one commit of going to the background.
  EXPECT_THAT(savesInBackground(), testing::AllOf(SizeIs(18), Contains("UpdateRow UserPackageData").Times(1)));
  EXPECT_THAT(savesInBackground(), SizeIs(17));
}

TEST_F(BackendStorage, AMixedBatchSavesEachListOnce) {
  LoadRecords();
  Player().SaveItemDataList({{IT_FOOD, 1, 1, 1}, {IT_MEDAL, 2, 1, 1}, {IT_STICK, 3, 1, 1}, {IT_FOOD, 4, 1, 1}});
  EXPECT_THAT(Server().TakeCalls(), ElementsAre("UpdateRow UserStickData", "UpdateRow UserFoodData"));
}

// One that may yet have arrived, whether the server kept silent or the connection failed before it, goes whole with
// the next commit and is kept on the device meanwhile; one that the server refused is undone in memory.
TEST_F(BackendStorage, AFailedActionGoesWholeWithTheNextCommitUnlessTheServerRefusedItForGood) {
  LoadRecords();
  wallet::Add(GT_GOLD, 100);
  Answer();
  const std::pair<const char*, bool> failures[] = {{backend_error::kTimeout, false},
                                                   {backend_error::kUntrustedServer, false},
                                                   {backend_error::kLimitExceeded, true}};
  for (const auto& [failure, forGood] : failures) {
    SCOPED_TRACE(failure);
    const double gold = StoredGold();
    const OwnedItem stick = belongings::Find(10001);
    const int cards = stick ? stick->count : 0;
    Server().failures["UpdateRow UserStickData"] = failure;
    {
      PlayerAction action;
      ASSERT_TRUE(wallet::Charge(action, {{GT_GOLD, 10}}));
      belongings::Grant(10001, 1);
    }
    Answer();
    EXPECT_EQ(StoredGold(), gold);
    EXPECT_EQ(Storage().HasUnsentSaves(), !forGood);
    // Put back as it was saved, the refused one no longer counts as unsaved.
    EXPECT_EQ(Storage().IsUnsaved(Player().m_UserStickData), !forGood);
    EXPECT_EQ(wallet::Balance(GT_GOLD), forGood ? gold : gold - 10);
    const OwnedItem granted = belongings::Find(10001);
    EXPECT_EQ(granted ? granted->count : 0, forGood ? cards : cards + 1);

    // The connection is back; a refusal for good stays.
    if (!forGood) Server().failures.clear();
    Server().TakeCalls();
    wallet::Add(GT_BILL, 1);
    Answer();
    EXPECT_EQ(StoredGold(), forGood ? gold : gold - 10);
    EXPECT_FALSE(Storage().IsUnsaved(Player().m_UserStickData));
    EXPECT_EQ(std::ranges::count(Server().TakeCalls(), "UpdateRow UserStickData"), forGood ? 0 : 1);
  }
}

// Unanswered, a save is sent again by itself, ever less often, until it lands; and it is kept on the device meanwhile,
// so that the next start sends it before it reads the records. An older one never overwrites what a newer save wrote.
TEST_F(BackendStorage, ASaveThatGetsNoAnswerIsSentAgainUntilItLandsAndSurvivesARestart) {
  LoadRecords();
  const double gold = StoredGold();
  const auto saveTimesOut = [&](std::int64_t amount) {
    Server().failures["UpdateRow UserGoodsData"] = backend_error::kTimeout;
    wallet::Add(GT_GOLD, amount);
    Answer();
    EXPECT_TRUE(Storage().HasUnsentSaves());
  };
  const auto savesIn = [&](float seconds) {
    Server().TakeCalls();
    Drive().Wait(seconds);
    Answer();
    return std::ranges::count(Server().TakeCalls(), "UpdateRow UserGoodsData");
  };

  saveTimesOut(100);
  EXPECT_EQ(savesIn(0.5f), 0);
  EXPECT_EQ(savesIn(1), 1);
  EXPECT_EQ(savesIn(1), 0);
  EXPECT_EQ(savesIn(1.5f), 1);
  Server().failures.clear();
  EXPECT_EQ(savesIn(4), 1);
  EXPECT_EQ(StoredGold(), gold + 100);
  EXPECT_FALSE(Storage().HasUnsentSaves());
  EXPECT_EQ(savesIn(60), 0);

  // A later save lands first: the kept one is then stale, and never sent.
  saveTimesOut(10);
  Server().failures.clear();
  wallet::Add(GT_GOLD, 1);
  Answer();
  EXPECT_FALSE(Storage().HasUnsentSaves());
  EXPECT_EQ(savesIn(60), 0);
  EXPECT_EQ(StoredGold(), gold + 111);

  saveTimesOut(1000);
  Relaunch();
  EXPECT_EQ(StoredGold(), gold + 111);
  Tables().StartLoadDataQueue();
  Drive().Until([&] { return Tables().m_bIsLoadInGameData; });
  EXPECT_EQ(Server().TakeCalls().front(), "UpdateRow UserGoodsData");
  Answer();
  Answer();
  EXPECT_EQ(StoredGold(), gold + 1111);
  EXPECT_EQ(wallet::Balance(GT_GOLD), gold + 1111);
  EXPECT_FALSE(Storage().HasUnsentSaves());
}

// What the outbox kept, but can no longer be read at the next start, is not sent: it is set aside where the player can
// find it, and the player is told so once.
TEST_F(BackendStorage, AnUnsentSaveThatCannotBeReadIsSetAsideAndTold) {
  namespace fs = std::filesystem;
  const struct {
    const char* name;
    std::function<void(const std::string& path, std::string kept)> damage;
  } cases[] = {
      {"cut short",
       [](const std::string& path, std::string kept) { WriteFileSafely(path, kept.substr(0, kept.size() / 2)); }},
      {"empty", [](const std::string& path, std::string) { WriteFileSafely(path, ""); }},
      {"zeros",
       [](const std::string& path, std::string kept) { WriteFileSafely(path, std::string(kept.size(), '\0')); }},
      {"a flipped byte",
       [](const std::string& path, std::string kept) {
         kept[0] ^= 0x40;
         WriteFileSafely(path, kept);
       }},
      {"garbage", [](const std::string& path, std::string) { WriteFileSafely(path, "\x89PNG\r\n not a save"); }},
      {"a folder",
       [](const std::string& path, std::string) {
         fs::remove(path);
         fs::create_directories(path + "/inside");
       }},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    LoadRecords();
    const double gold = StoredGold();
    Server().failures["UpdateRow UserGoodsData"] = backend_error::kTimeout;
    wallet::Add(GT_GOLD, 1000);
    Answer();
    ASSERT_TRUE(Storage().HasUnsentSaves());
    // Closing the game tries it once more, in vain.
    const fs::path folder = Application::DataFolder() + "/Unsent";
    Quit();

    std::vector<std::string> kept;
    for (const auto& file : fs::directory_iterator(folder)) {
      if (file.path().extension() == ".json") kept.push_back(file.path().string());
    }
    ASSERT_EQ(kept.size(), 1u);
    each.damage(kept[0], ReadFile(kept[0]).value_or(""));

    Launch();
    LoadRecords();
    Drive().RunFrames(10);
    EXPECT_TRUE(Drive().Shows(Localize("ui_notification_unsent_set_aside", folder.string())));
    EXPECT_EQ(StoredGold(), gold);
    EXPECT_FALSE(Storage().HasUnsentSaves());
    EXPECT_TRUE(fs::exists(kept[0] + ".unreadable"));
    fs::remove_all(folder);
    Relaunch();
  }
}

// A server that keeps silent is still tried, and the player is told, once, that the results wait on the device.
TEST_F(BackendStorage, APlayerIsToldOfSavesThatCannotLand) {
  LoadRecords();
  Server().failures["UpdateRow UserGoodsData"] = backend_error::kUnreachable;
  wallet::Add(GT_GOLD, 5);
  AnswerEverySecondFor(40);
  EXPECT_FALSE(Tells("ui_notification_saves_unsent"));
  AnswerEverySecondFor(40);
  EXPECT_TRUE(Tells("ui_notification_saves_unsent"));
  EXPECT_TRUE(Storage().HasUnsentSaves());
  // A refusal for good ends the tries.
  Server().failures["UpdateRow UserGoodsData"] = backend_error::kLimitExceeded;
  Drive().Wait(31);
  Answer();
  EXPECT_FALSE(Storage().HasUnsentSaves());

  // Saves that cannot land later on are told again.
  Drive().Tap("ServerOkButton");
  Drive().RunFrames();
  ASSERT_FALSE(Tells("ui_notification_saves_unsent"));
  Server().failures["UpdateRow UserGoodsData"] = backend_error::kUnreachable;
  wallet::Add(GT_GOLD, 5);
  AnswerEverySecondFor(80);
  EXPECT_TRUE(Tells("ui_notification_saves_unsent"));
}

// Nor is it told over a game in play, which the popup would cost the player; it waits for the game's end.
TEST_F(BackendStorage, SavesThatCannotLandAreNotToldOverAGameInPlay) {
  LoadRecords();
  Server().failures["UpdateRow UserGoodsData"] = backend_error::kUnreachable;
  wallet::Add(GT_GOLD, 5);
  Scenes::Load(kInGameSceneName);
  Drive().Until([] { return InGameManager::Instance() && InGameManager::Instance()->IngInGame(); });
  // A long game.
  AnswerEverySecondFor(90, [] { InGameManager::Instance()->InGameTimeManager().CurrentRunningTime = 30; });
  ASSERT_TRUE(InGameManager::Instance()->IngInGame());
  EXPECT_FALSE(Tells("ui_notification_saves_unsent"));
  Drive().Until([] { return !InGameManager::Instance() || !InGameManager::Instance()->IngInGame(); });
  AnswerEverySecondFor(31);
  EXPECT_TRUE(Tells("ui_notification_saves_unsent"));
}

TEST_F(BackendStorage, ACommitTooLargeForOneRequestArrivesInSeveral) {
  LoadRecords();
  {
    PlayerAction action;
    for (int i = 0; i < 500; ++i) {
      Player().m_UserStickData.AddItem(20'000 + i, 1);
      Player().m_UserFoodData.AddItem(60'000 + i, 1);
    }
    Player().SaveItemList(IT_STICK);
    Player().SaveItemList(IT_FOOD);
    // Each fits in a row, and both are more than a request can carry.
    const auto bytes = [](BackEndData& record) { return record.GetParam().Cells().Dump().size(); };
    ASSERT_LT(bytes(Player().m_UserStickData), 64u << 10);
    ASSERT_GT(bytes(Player().m_UserStickData) + bytes(Player().m_UserFoodData), kLargestBackendRequest);
  }
  Answer();
  EXPECT_FALSE(Storage().IsUnsaved(Player().m_UserStickData));
  EXPECT_FALSE(Storage().IsUnsaved(Player().m_UserFoodData));
}

TEST_F(BackendStorage, SavesBehindAnUnansweredInsertMakeOneRow) {
  LoadWithoutGoodsRow();
  for (int i = 0; i < 3; ++i) wallet::Add(GT_GOLD, 1);
  // Each names the caller's row of the table, which the first makes. The missions, whose save was refused with the
  // goods when the records were read, were put back as the server holds them, and need not go along.
  EXPECT_THAT(Server().TakeCalls(), testing::AllOf(SizeIs(3), Contains("InsertRow UserGoodsData").Times(3)));
  Answer();
  EXPECT_THAT(rows["UserGoodsData"], SizeIs(1));
  EXPECT_EQ(StoredGold(), 103);
}

TEST_F(BackendStorage, ASaveBehindAnUnansweredInsertSurvivesQuitting) {
  LoadWithoutGoodsRow();
  for (int i = 0; i < 3; ++i) wallet::Add(GT_GOLD, 1);
  Relaunch();
  EXPECT_THAT(rows["UserGoodsData"], SizeIs(1));
  EXPECT_EQ(StoredGold(), 103);
}

TEST_F(BackendStorage, ARecordThatCouldNotBeReadIsNeverSavedOver) {
  LoadRecords();
  wallet::Add(GT_GOLD, 900);
  for (const bool isRowSpoilt : {false, true}) {
    Relaunch();
    if (isRowSpoilt) {
      rows["UserGoodsData"][0].Set("bill", Json().Set("S", "lots"));
    } else {
      Server().failures["GetPrivateRows UserGoodsData"] = backend_error::kTimeout;
    }
    LoadRecords();
    EXPECT_FALSE(Player().m_bIsLoadBackEndData);
    // A spoilt row is no fault of the connection, and the player is told which progress it holds.
    EXPECT_EQ(Tells("ui_notification_load_fail"), !isRowSpoilt);
    EXPECT_EQ(Drive().Shows(Localize("ui_notification_record_unreadable", RecordTitle("UserGoodsData"))), isRowSpoilt);
    EXPECT_TRUE(Tells("button_reconnect_server"));

    Player().SaveGoodsInfo();
    Answer();
    EXPECT_THAT(rows["UserGoodsData"], SizeIs(1));
    EXPECT_EQ(StoredGold(), 1000);

    // Once the server answers again, the button leads to the title and the records are read afresh.
    Server().failures.clear();
    if (isRowSpoilt) rows["UserGoodsData"][0].Set("bill", Json().Set("S", "0"));
    Drive().Tap("ServerOkButton");
    Drive().Until([] { return Scenes::IsLoaded("TitleScene") && !Scenes::IsLoaded("LoadingScene"); });
    LoadRecords();
    EXPECT_TRUE(Player().m_bIsLoadBackEndData);
    EXPECT_EQ(wallet::Balance(GT_GOLD), 1000);
  }
}

// A save that the server refuses as stale, once the records have been read, leaves what this device shows unlike what
// the server holds: the player is told why, with no other notice, and its button reads the records anew.
TEST_F(BackendStorage, AStaleSaveIsUndoneAndToldAndTheRecordsAreReadAgain) {
  LoadRecords();
  const double gold = wallet::Balance(GT_GOLD);
  Server().failures["UpdateRow UserGoodsData"] = backend_error::kStaleRows;
  wallet::Add(GT_GOLD, 300);
  Answer();
  Drive().RunFrames(5);
  EXPECT_EQ(wallet::Balance(GT_GOLD), gold);
  EXPECT_TRUE(Tells("ui_notification_saves_stale"));
  EXPECT_FALSE(Storage().HasUnsentSaves());

  Server().failures.clear();
  rows["UserGoodsData"][0].Set("gold", Json().Set("S", "7.000000E+003"));
  Drive().Tap("ServerOkButton");
  Drive().Until([] { return Scenes::IsLoaded("TitleScene") && !Scenes::IsLoaded("LoadingScene"); });
  LoadRecords();
  EXPECT_EQ(wallet::Balance(GT_GOLD), 7000);
  EXPECT_FALSE(Tells("ui_notification_saves_stale"));
}

TEST_F(BackendStorage, EveryRefusedSaveReportsAnotherSignIn) {
  LoadRecords();
  Scope test;
  std::vector<std::string> failed;
  Storage().OnUpdateDataFailed.Subscribe(&test, [&](auto& /*code*/, auto& table) { failed.push_back(table); });
  Server().failures = {{"UpdateRow UserMissionData", backend_error::kBadUnauthorized},
                       {"UpdateRow UserGoodsData", backend_error::kBadUnauthorized}};

  // The mission record goes through the queue like every other.
  Player().SaveUserMission();
  Answer();
  EXPECT_TRUE(Tells("ui_notification_duplicate_login"));
  Player().SaveGoodsInfo();
  Answer();
  EXPECT_TRUE(Tells("ui_notification_duplicate_login"));
  // The refused missions were put back as the server holds them, so they need not go along with the goods.
  EXPECT_THAT(failed, ElementsAre("UserMissionData", "UserGoodsData"));
}

TEST_F(BackendStorage, TheNextAccountInheritsNothing) {
  const std::vector<Json> defaults = AllColumns();
  LoadWithoutGoodsRow();
  PlayForAWhile(Player());
  Player().SaveGoodsInfo();

  Player().Release();
  Answer();
  EXPECT_FALSE(Player().m_bIsLoadBackEndData);
  EXPECT_EQ(AllColumns(), defaults);
  for (const BackEndData* record : Player().Records()) EXPECT_EQ(record->inDate, "") << record->tableName;
}

TEST_F(BackendStorage, AnotherPlayersProfileIsAlwaysAnswered) {
  Scope card;
  UserInfoData profile;
  const auto read = [&] {
    profile.Init();
    profile.inDate = "their account";
    std::optional<bool> answer;
    Storage().GetPublicDataByGamerIndate(profile, {&card, [&](bool isRead) { answer = isRead; }});
    Answer();
    return answer;
  };
  EXPECT_EQ(read(), false);

  rows["UserInfoData"] = {profile.GetParam().Add("inDate", "their row").Add("level", 9).Cells()};
  EXPECT_EQ(read(), true);
  EXPECT_EQ(profile.level, 9);
  EXPECT_EQ(profile.inDate, "their row");

  rows["UserInfoData"][0].Set("EquipStickData", Json().Set("N", 1));
  EXPECT_EQ(read(), false);
  EXPECT_EQ(profile.level, 1);
  EXPECT_FALSE(Tells("ui_notification_load_fail"));

  // A card may be gone, with its record, before the answer comes.
  auto goneCard = std::make_unique<std::pair<Scope, UserInfoData>>();
  Storage().GetPublicDataByGamerIndate(goneCard->second = profile, {&goneCard->first, [](bool) { FAIL(); }});
  goneCard.reset();
  Answer();
}

TEST_F(BackendStorage, ADirectReadInsertsTheRowItMissesAndAPublicReadFindsIt) {
  Scope test;
  std::vector<std::string> ran;
  const auto note = [&](const char* name) { return Completion<>(&test, [&ran, name] { ran.push_back(name); }); };
  UserGoodsData mine, seen;
  mine.Init();
  seen.Init();
  mine.gold = 7;
  for (int read = 0; read < 2; ++read) {
    Storage().LoadPrivateData(mine, note("read"), note("inserted"));
    Answer();
  }
  Storage().LoadPublicData(seen, note("public"));
  Answer();
  EXPECT_THAT(ran, ElementsAre("inserted", "read", "public"));
  EXPECT_EQ(std::tie(seen.gold, seen.inDate), std::tie(mine.gold, mine.inDate));
}

TEST_F(BackendStorage, AQueueThatAFaultHasStoppedIsStartedAgain) {
  Server().StopQueue();
  Storage().AsyncQueueExceptionEvent("a fault");
  EXPECT_EQ(Server().GetQueueState(), QueueState::Running);
}

class RealServerStorage : public PlayerTest {
 protected:
  void LoadRecords(BackendCall signIn) {
    Drive().Wait(1);
    Backend().Initialize({});
    Drive().Until([] { return Backend().IsInitialized(); });
    ASSERT_TRUE(Backend().SendAndWait(std::move(signIn)).IsSuccess());
    Scenes::Find<BackEndGameInfomation>()->Init();
    Tables().StartLoadDataQueue();
    Drive().Until([&] { return Player().m_bIsLoadBackEndData; });
  }
};

TEST_F(RealServerStorage, EveryRecordSurvivesQuitting) {
  LoadRecords(calls::SignUp{"kim", "secret"});
  PlayForAWhile(Player());
  Player().SaveUserPackageData();
  Player().SaveUserRewardAdData();
  const std::vector<Json> before = AllColumns();

  Relaunch();
  EXPECT_NE(AllColumns(), before);
  LoadRecords(calls::SignIn{"kim", "secret"});
  EXPECT_EQ(AllColumns(), before);
  EXPECT_EQ(wallet::Balance(GT_GOLD), 10'000'001);
  EXPECT_EQ(Player().m_UserInfoData.EquipGasItem, belongings::Find(30007));
  EXPECT_EQ(Player().m_UserInfoData.EquippedSkill(1), belongings::Find(50007));

  // Reading the records also puts the best score, cut to a whole number, on its board.
  Drive().Wait(0.1f);
  const BackendResult boards = Backend().SendAndWait(calls::GetRTRankList{});
  std::map<std::string, int> scores;
  for (const BackendRow& board : boards.Rows()) {
    const BackendResult mine = Backend().SendAndWait(calls::GetMyRTRank{board.Text("uuid")});
    for (const BackendRow& entry : mine.Rows()) scores[board.Text("column")] = entry.Int("score");
  }
  EXPECT_EQ(scores["maxScore"], 812);
}

}  // namespace
}  // namespace skewer
