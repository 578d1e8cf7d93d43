#include "gameplay/clock/in_game_time_manager.h"
#include "gameplay/field/stage.h"
#include "gameplay/in_game_manager.h"
#include "gameplay/score/score_and_combo_manager.h"
#include "match/match_test.h"
#include "match/network/versa_network_manager.h"
#include "match/scoring/in_game_match_manager.h"

namespace skewer {
namespace {

class Scoring : public MatchTest {
 protected:
  // A catch that brings the field's score to that.
  static void Catch(int foodId, int fieldScore) {
    InGame().LocalStage().ScoreCenter().m_iCurrentScore = fieldScore;
    Scores().CatchFood(foodId);
  }

  Json::Array LastReport() {
    Settle();
    return peer->Heard("RPC_SetScore").back();
  }

  void RunOutTheClock() {
    InGame().InGameTimeManager().CurrentRunningTime = 0;
    Drive().Until([] { return !InGame().IngInGame(); }, "the end", 1);
  }
};

TEST_F(Scoring, TheTenthCatchCountsTwiceAndTheOpponentsLastCatchStillCountsAfterTheEnd) {
  peer->Listen(view_id::kScore, "RPC_SetScore");
  peer->Listen(kClockView, "RPC_InGameTimeEnd");
  BeginMatch(GM_MATCH_AGILITY);
  for (int i = 0; i < 10; ++i) Catch(40049, 5);
  EXPECT_EQ(LastReport(), (Json::Array{40049, 1100, 11}));

  RunOutTheClock();
  Catch(40049, 5);
  Drive().Wait(1);
  ASSERT_FALSE(Scenes::IsLoaded("ResultScene"));
  peer->Say(view_id::kScore, "RPC_SetScore", 40049, 7, 11);
  Settle();
  EXPECT_EQ(peer->Heard("RPC_InGameTimeEnd").size(), 1u);
  LosePeer(false);
  Drive().Until("ResultScene", 0.1f);
  Drive().RunFrames(2);
  EXPECT_EQ(Scores().m_iMyCatchCount, 11);
  EXPECT_EQ(Scores().WinIdx, 0);
}

TEST_F(Scoring, BothSidesJudgeTheScoresWithAllFactorsApplied) {
  peer->Listen(view_id::kScore, "RPC_SetScore");
  peer->Listen(view_id::kScore, "RPC_SetEnermyDivide");
  BeginMatch(GM_MATCH_SKILL);
  const std::vector<int> targets = Versa().matchFoodsList;
  for (int i = 0; i < 4; ++i) Catch(targets[i], 1000);
  Catch(targets[0], 1100);
  EXPECT_EQ(LastReport()[1], 1100);
  Catch(targets[4], 1234);
  EXPECT_EQ(LastReport()[1], 1295);
  Catch(targets[4], 2000);
  EXPECT_EQ(LastReport()[1], 2100);

  // With no catch after them.
  Scores().SetScoreMultiply(2);
  Scores().SetScoreAddtive(300);
  EXPECT_EQ(LastReport()[1], 4500);
  peer->Say(view_id::kScore, "RPC_SetScoreDivide", 3.0f);
  peer->Say(view_id::kScore, "RPC_SetScore", targets[0], 2900, 1);
  peer->Say(view_id::kScore, "RPC_SetEnermyDivide", 2.0f);
  Settle();
  Play("expect 1,500\nexpect 1,450");

  // This one's answer could no longer reach its user. And the peer never leaves, so the game waits for as long as the
  // relay would keep a peer that had gone silent.
  RunOutTheClock();
  peer->Say(view_id::kScore, "RPC_SetScoreDivide", 50.0f);
  Settle();
  EXPECT_EQ(peer->Heard("RPC_SetEnermyDivide"), (std::vector<Json::Array>{{3.0}}));
  Drive().Until("ResultScene", 18);
  Drive().RunFrames(2);
  EXPECT_EQ(Scores().m_iMyScore, 1500);
  EXPECT_EQ(Scores().m_iEnermyScore, 1450);
  EXPECT_EQ(Scores().WinIdx, 1);
}

// A peer whose connection ends has forfeited, however far ahead it was; one that asks to leave is judged as it stood.
class Forfeits : public Scoring, public testing::WithParamInterface<bool> {};

TEST_P(Forfeits, AnOpponentWhoseConnectionEndsLosesWhateverItsScore) {
  const bool killed = GetParam();
  BeginMatch(GM_MATCH_AGILITY);
  peer->Say(view_id::kScore, "RPC_SetScore", 40049, 5000, 50);
  Settle();
  LosePeer(killed);
  RunOutTheClock();
  Drive().Until("ResultScene", 1);
  Drive().RunFrames(2);
  EXPECT_EQ(Scores().m_iEnermyCatchCount, 50);
  EXPECT_EQ(Scores().WinIdx, killed ? 1 : -1);
  EXPECT_EQ(Drive().IsVisible("RivalLost"), killed);
}

INSTANTIATE_TEST_SUITE_P(, Forfeits, testing::Bool(),
                         [](const auto& info) { return info.param ? "Killed" : "Leaving"; });

// The master keeps the clock; while it is silent, the guest's clock stands still and says whom it waits for.
TEST_F(Scoring, AGuestShowsThatItWaitsForASilentMaster) {
  BeginMatch(GM_MATCH_AGILITY, Role::Guest);
  peer->Say(kClockView, "RPC_SetInGameTime", 45.0f);
  Settle();
  Drive().Wait(2);
  EXPECT_FALSE(Drive().IsVisible("WaitingForRival"));
  Drive().Wait(1);
  EXPECT_TRUE(Drive().IsVisible("WaitingForRival"));
  Play("expect Waiting for your rival…");
  peer->Say(kClockView, "RPC_SetInGameTime", 44.0f);
  Settle();
  Drive().RunFrames(2);
  EXPECT_FALSE(Drive().IsVisible("WaitingForRival"));
}

TEST_F(Scoring, TheBotsBonusCompounds) {
  Search(GM_MATCH_SKILL);
  Drive().Until([] { return InGameManager::Instance() && InGame().IngInGame(); });
  for (const int id : Versa().matchFoodsList) Scores().BotCatchFood(id, 200);
  EXPECT_EQ(Scores().m_iEnermyScore, 1050);
  Scores().BotCatchFood(Versa().matchFoodsList[0], 200);
  EXPECT_EQ(Scores().m_iEnermyScore, 1312);
}

}  // namespace
}  // namespace skewer
