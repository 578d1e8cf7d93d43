#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <iostream>

#include "app/script.h"
#include "base/json_mapping.h"
#include "base/text.h"
#include "endurance/endurance_test.h"
#include "framework/game_manager.h"
#include "platform/headless/monkey.h"
#include "player/sample_records.h"
#include "player/storage/local_files.h"
#include "player/user_manager.h"

namespace skewer {
namespace {

void DieIn(int microseconds) {
  sigevent death{};
  death.sigev_notify = SIGEV_SIGNAL;
  death.sigev_signo = SIGKILL;
  timer_t timer;
  const itimerspec when{.it_value = {.tv_nsec = 1 + 1000L * microseconds}};
  if (timer_create(CLOCK_MONOTONIC, &death, &timer) != 0 || timer_settime(timer, 0, &when, nullptr) != 0) std::abort();
}

class Kills : public InBothModes {
 protected:
  enum Moment { Opening, WayIn, Playing, Saving, Quitting, kMoments };

  // The life of a child process, which keeps a note of what it has been told is saved.
  [[noreturn]] void PlayUntilKilled(Moment moment, RandomStream chance) {
    try {
      if (moment == Opening) DieIn(chance.Range(0, 40'000));
      Driver& driver = StartAtTitle();
      if (moment == WayIn) {
        driver.afterFrame = [&, left = chance.Range(0, 200)]() mutable {
          if (left-- == 0) DieIn(chance.Range(0, 2000));
        };
      }
      FindWayToPlay();
      if (chance.Range(0, 2) == 0) MakeRich();

      Monkey monkey(driver, chance.Next(), kQuitButton);
      for (int spellsLeft = chance.Range(1, 8);; --spellsLeft) {
        if (spellsLeft == 0 && moment == Playing) DieIn(chance.Range(0, 100'000));
        monkey.Act(10);
        if (spellsLeft == 0 && moment >= Saving) DieIn(chance.Range(0, 15'000));
        if (spellsLeft == 0 && moment == Quitting) break;
        SaveAndTakeNote();
      }
      Quit();
      for (;;) pause();
    } catch (const std::exception& error) {
      std::cerr << error.what() << std::endl;
      _exit(1);
    }
  }

  Achievements Confirmed() const { return FromJson<Achievements>(Json::Parse(ReadFile(m_note).value_or("{}"))); }

  void BeginWithNothing() {
    std::filesystem::remove_all(dataFolder.Path());
    std::filesystem::remove(m_note);
  }

 private:
  // Two records always have news, so that a lost save shows even when the monkey has gained nothing.
  void SaveAndTakeNote() {
    UserManager& player = Game().UserManager();
    ++player.m_UserMatchData.maxScore;
    player.SaveMatchData();
    ++player.m_UserGoldRushData.earnGold;
    player.SaveUserGoldRush();
    const Achievements achieved = Achieved();
    if (!ConfirmSaves()) throw DriveError("a save has failed");
    WriteFileSafely(m_note, ToJson(achieved).Dump());
  }

  TemporaryFolder m_notes;
  std::string m_note = m_notes.Path() + "/confirmed.json";
};

TEST_P(Kills, TheGameStartsAgainWithAllThatWasConfirmed) {
  RandomStream chance(Dial("SKEWER_SEED", 1));
  for (int kill = 0; kill < Dial("SKEWER_KILLS", 7); ++kill) {
    SCOPED_TRACE(kill);
    const auto moment = static_cast<Moment>(kill % kMoments);
    // The very first start, which makes the database and the account, is cut short at both its moments.
    if (kill % (2 * kMoments) <= WayIn) BeginWithNothing();
    options.seed = chance.Next();

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) PlayUntilKilled(moment, chance);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

    StartAtTitle();
    FindWayToPlay();
    CheckRecords();
    ExpectNothingLostOf(Confirmed());
    EXPECT_THAT(Log(), testing::Not(testing::HasSubstr("set aside")));
    // No thread may be running at the next fork.
    Quit();
  }
}

// A child saves every record, round after round, and reports each round once its saves have arrived. Killed at a random
// moment, on the backend together with the server inside it, it leaves each record as of the round it reported or the
// one it was in the middle of.
TEST_P(Kills, KilledWhileSavingEveryRecordEachIsFoundOldOrNew) {
  RandomStream chance(Dial("SKEWER_SEED", 1));
  int mixed = 0;
  const int kills = Dial("SKEWER_KILLS", 7);
  for (int kill = 0; kill < kills; ++kill) {
    SCOPED_TRACE(kill);
    options.seed = chance.Next();
    const int pause = chance.Range(0, 50'000);
    const int saved = KillWhileSaving(
        [&](int round) {
          if (round == 1) StartInLobby();
          SaveRound(Game().UserManager(), round);
          if (!ConfirmSaves()) throw DriveError("a save has failed");
        },
        {.pauseMicroseconds = pause});

    StartInLobby();
    UserManager& player = Game().UserManager();
    if (GetParam()) {
      // Without the backend these two are not read at a start.
      ASSERT_TRUE(local_files::Read(player.m_UserMissionData));
      ASSERT_TRUE(local_files::Read(player.m_UserAttendanceData));
    }
    std::set<std::string> rounds;
    for (const BackEndData* record : player.Records()) {
      EXPECT_THAT(record->lastTransactionId, testing::AnyOf(std::to_string(saved), std::to_string(saved + 1)))
          << record->tableName;
      rounds.insert(record->lastTransactionId);
    }
    mixed += rounds.size() > 1;
    EXPECT_THAT(Log(), testing::Not(testing::HasSubstr("set aside")));
    Quit();
  }
  std::cerr << mixed << " of " << kills << " kills came between the saves of one round\n";
}

INSTANTIATE_TEST_SUITE_P(, Kills, testing::Bool(), InBothModes::NameOf);

}  // namespace
}  // namespace skewer
