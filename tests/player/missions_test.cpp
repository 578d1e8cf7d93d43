/*
 * Plays missions against the in-memory backend, from first progress to the claimed reward, and
 * across a relaunch and a reset. Progress goes in through MissionManager or through elapsed
 * frames, and the outcome is read from the player's mission record. Entries are touched only after
 * LoadRecords, which also empties the backend's call log.
 */
#include <gmock/gmock.h>

#include "framework/time_manager.h"
#include "player/mission_manager.h"
#include "player/player_test.h"

namespace skewer {
namespace {

class Missions : public BackendPlayerTest {
 protected:
  UserDetailMissionData& Entry(int id) { return *Player().m_UserMissionData.Find(id); }
  float Target(int id) { return static_cast<float>(Tables().GetMissionData(id)->mission_value); }
};

TEST_F(Missions, GoFromProgressToCompleteToTaken) {
  MissionManager& missions = *MissionManager::Instance();
  // Progress made before the load must not count. If it did, the Target - 1 below would complete
  // the mission, and ClearMission would take its reward.
  missions.CheckMission(kPlayGameMissionId, 1);
  LoadRecords();
  Scope test;
  int completions = 0;
  missions.OnComplateMission.Subscribe(&test, [&] { ++completions; });

  missions.CheckMission(kPlayGameMissionId, Target(kPlayGameMissionId) - 1);
  missions.ClearMission(kPlayGameMissionId);
  EXPECT_FALSE(Entry(kPlayGameMissionId).bIsReceived);
  EXPECT_FALSE(Player().m_UserMissionData.HasRewardWaiting());

  missions.CheckMission(kPlayGameMissionId, 1);
  missions.CheckMission(kPlayGameMissionId, 5);
  // Target - 1 plus 1 fills the count, and the further 5 leave it there.
  EXPECT_EQ(Entry(kPlayGameMissionId).count, Target(kPlayGameMissionId));
  EXPECT_EQ(completions, 2);
  EXPECT_TRUE(Player().m_UserMissionData.HasRewardWaiting());

  missions.ClearMission(kPlayGameMissionId);
  EXPECT_FALSE(Player().m_UserMissionData.HasRewardWaiting());
}

TEST_F(Missions, PlayTimeStopsInAPauseAndIsStoredInWholeSeconds) {
  LoadRecords();
  // Sixty frames make one second, so 58.9 becomes 59.9, and the paused frames add nothing. The
  // relaunched game reads about 59, so the fraction is cut off and not rounded up to 60.
  Entry(kPlayTimeMissionId).count = 58.9f;
  Drive().RunFrames(60);
  Time::SetScale(0);
  Drive().RunFrames(60);
  EXPECT_NEAR(Entry(kPlayTimeMissionId).count, 59.9f, 0.01f);

  Relaunch();
  LoadRecords();
  EXPECT_NEAR(Entry(kPlayTimeMissionId).count, 59, 0.1f);
}

TEST_F(Missions, StartAgainOnceTheirResetHasPassed) {
  LoadRecords();
  TimeManager& clock = Game().TimeManager();
  UserMissionData& record = Player().m_UserMissionData;
  const std::int64_t midnight = clock.GetTimeStampAddDays(1);
  EXPECT_EQ(record.resetTimeStamp, midnight);
  Entry(kWatchAdMissionId) = {.bCanReceive = true, .bIsReceived = true, .id = kWatchAdMissionId, .count = 1};

  // At the reset time itself a taken reward stays taken; one unit later the entry starts again.
  clock.SetTimeStampToServerTimeStamp(midnight);
  Player().HandleBackEndDataLoaded();
  EXPECT_TRUE(Entry(kWatchAdMissionId).bIsReceived);

  clock.SetTimeStampToServerTimeStamp(midnight + 1);
  Player().HandleBackEndDataLoaded();
  EXPECT_FALSE(Entry(kWatchAdMissionId).bIsReceived);
  EXPECT_EQ(Entry(kWatchAdMissionId).count, 0);
  EXPECT_EQ(record.UserMissionDataList.size(), Tables().serializableMissionData.datas.size());
  EXPECT_GT(record.resetTimeStamp, midnight);
  EXPECT_THAT(Server().TakeCalls(), testing::Contains("UpdateRow UserMissionData"));
}

}  // namespace
}  // namespace skewer
