/*
 * Checks what the end of a game does to a player's gold, points and records. The `Records` tests
 * call the `results` functions directly and compare the profile before and after. The `Result`
 * tests go through the running game: one helper starts a solo game or a bot match and notes the
 * gold, another writes the scores in and ends the game, and the test then reads the screen and the
 * wallet. Some enter the lobby again without confirming the result, to see that a payment or loss
 * was kept.
 */
#include "data/data_manager.h"
#include "gameplay/field/stage.h"
#include "gameplay/in_game_manager.h"
#include "gameplay/score/score_and_combo_manager.h"
#include "match/network/versa_network_manager.h"
#include "match/result/game_records.h"
#include "match/scoring/in_game_match_manager.h"
#include "player/belongings.h"
#include "player/user_manager.h"
#include "player/wallet.h"
#include "services/backend/back_end_manager.h"
#include "services/backend/back_end_ranking.h"
#include "support/game_test.h"
#include "support/managers_test.h"

namespace skewer {
namespace {

// The tests that tap JoinButton compare with this map's fee and rewards, so it has to be the map
// which that button joins.
constexpr int kFirstMap = 300000;

UserManager& Player() { return Game().UserManager(); }
double Gold() { return wallet::Held(GT_GOLD).ToDouble(); }

using Records = ManagersTest;

TEST_F(Records, LevelPointsStartAgainWhileRankPointsAddUpAndBothStopAtTheTop) {
  UserInfoData& profile = Player().m_UserInfoData;
  const DataManager& tables = Game().DataManager();
  // Two short of the first maximum, so 5 points carry 3 over. Levels start again at those 3, while
  // ranks keep the running total, the first rank's maximum plus 3.
  profile.levelPoint = tables.GetLevelData(1)->level_point_max - 2;
  profile.rankPoint = tables.GetRankData(1)->rank_point_max - 2;
  results::AddLevelPoints(5);
  results::AddRankPoints(5);
  EXPECT_EQ(std::pair(profile.level, profile.levelPoint), std::pair(2, 3));
  EXPECT_EQ(std::pair(profile.rank, profile.rankPoint), std::pair(2, tables.GetRankData(1)->rank_point_max + 3));

  // More than the tables hold: the climb stops at the row with no successor, and the points stay
  // at that row's maximum.
  results::AddLevelPoints(1'000'000);
  results::AddRankPoints(1'000'000);
  EXPECT_FALSE(tables.GetLevelData(profile.level + 1) || tables.GetRankData(profile.rank + 1));
  EXPECT_EQ(profile.levelPoint, tables.GetLevelData(profile.level)->level_point_max);
  EXPECT_EQ(profile.rankPoint, tables.GetRankData(profile.rank)->rank_point_max);
}

// A match left unfinished is lost, unless the relay that held its room has started again since: then it counts for
// neither side, and a fee that was paid comes back. The relay that did hold it says how it ended, which counts instead.
TEST_F(Records, AnUnfinishedMatchIsSettledByTheRelayThatHeldIt) {
  const MatchMapData& map = *Game().DataManager().GetMatchMapData(kFirstMap);
  // `noted` is the relay run stored as the match begins, `now` the one found at settling.
  // `goldChange` counts from just before the settling, so a fee paid earlier isn't in it, while an
  // unpaid one shows as minus the fee if the match counts.
  struct Case {
    const char* noted;
    const char* now;
    bool paid;
    const char* verdict;
    // What this side's own scores said at the end, if it saw it.
    std::optional<results::Outcome> ending;
    results::Unfinished::Kind kind;
    double goldChange;
    int wins;
  };
  using results::Unfinished;
  const auto fee = static_cast<double>(map.entrance_fee);
  const auto prize = static_cast<double>(map.victory_reward_gold);
  const auto won = std::optional(results::kWin);
  // With another run than the noted one, even a verdict of "won" is ignored. With the same run,
  // "lost" overrides a win that this side saw, while "finished" leaves it to `ending`, and without
  // one the match is forfeited. The last row's 12 is what a loser gets, a hundredth of the 1,200
  // points noted below.
  for (const Case c : {Case{"", "other", true, "", {}, Unfinished::kForfeited, 0, 0},
                       {"", "other", false, "", {}, Unfinished::kForfeited, -fee, 0},
                       {"run", "run", true, "", {}, Unfinished::kForfeited, 0, 0},
                       {"run", "other", true, "won", {}, Unfinished::kVoid, fee, 0},
                       {"run", "other", false, "", {}, Unfinished::kVoid, 0, 0},
                       {"run", "run", true, "lost", won, Unfinished::kForfeited, 0, 0},
                       {"run", "run", true, "void", won, Unfinished::kCalledOff, fee, 0},
                       {"run", "run", false, "won", {}, Unfinished::kWon, prize - fee, 1},
                       {"run", "run", true, "finished", won, Unfinished::kJudged, prize, 1},
                       {"run", "run", true, "finished", {}, Unfinished::kForfeited, 0, 0},
                       {"run", "run", true, "finished", results::kLoss, Unfinished::kJudged, 12, 0}}) {
    SCOPED_TRACE(testing::Message() << c.noted << " " << c.now << " " << c.paid << " " << c.verdict);
    results::NoteMatchBegun(GM_MATCH_AGILITY, map, c.noted, std::string(32, 't'));
    if (c.paid) results::PayEntranceFee(map);
    if (c.ending) results::NoteEndJudgedAlone(*c.ending, 1200, 7);
    EXPECT_EQ(results::NeedsRelayRun(), *c.noted != 0);
    EXPECT_EQ(results::VerdictTicket(c.now).empty(), std::string_view(c.noted) != c.now);
    const UserMatchData before = Player().m_UserMatchData;
    const double gold = Gold();
    const Unfinished settled = results::SettleUnfinishedMatch(c.now, c.verdict);
    EXPECT_EQ(settled.kind, c.kind);
    const bool voided = c.kind == Unfinished::kVoid || c.kind == Unfinished::kCalledOff;
    // For a voided match this is the refund, which is 0 if the fee was never paid; otherwise it is
    // the map's fee.
    EXPECT_EQ(settled.fee, voided ? c.goldChange : fee);
    EXPECT_EQ(Gold(), gold + c.goldChange);
    const UserMatchData& after = Player().m_UserMatchData;
    const bool lost = c.kind == Unfinished::kForfeited || (c.kind == Unfinished::kJudged && c.ending == results::kLoss);
    EXPECT_EQ(after.defeat, before.defeat + (lost ? 1 : 0));
    EXPECT_EQ(after.victory, before.victory + c.wins);
    EXPECT_EQ(std::tuple(after.unfinishedMap, after.unfinishedFee, after.unfinishedRelay, after.unfinishedTicket,
                         after.unfinishedEnding),
              std::tuple(0, 0.0, "", "", 0));
    EXPECT_FALSE(results::Describe(settled).empty());
    // The first settling clears the note, so a second finds nothing and can't charge or pay again.
    EXPECT_EQ(results::SettleUnfinishedMatch(c.now).kind, Unfinished::kNone);
  }
}

TEST_F(Records, ARunOfMatches) {
  MatchMapData map = *Game().DataManager().GetMatchMapData(kFirstMap);
  map.victory_reward_gold = 300;
  map.victory_reward_grume_point = 15;
  map.defeat_reward_grume_point = -3;
  map.trophy_need_grume_point = 30;

  struct Step {
    results::Outcome outcome;
    int gold, gems, mapPoints, medals, streak;
  };
  using enum results::Outcome;
  // The first loss can't take the grume points below 0; the last takes 3 from both balances. A
  // medal comes with each win or draw that leaves 30 map points or more: at 30, 45 and 60, but not
  // with the loss at 57. A draw brings a win's gold and map points but no gems, and it ends the
  // streak.
  for (const Step step : {Step{kLoss, 20, 0, 0, 0, 0},
                          {kWin, 300, 15, 15, 0, 1},
                          {kWin, 300, 30, 30, 1, 2},
                          {kDraw, 300, 30, 45, 2, 0},
                          {kWin, 300, 45, 60, 3, 1},
                          {kLoss, 20, 42, 57, 3, 0}}) {
    EXPECT_EQ(results::RecordMatch(GM_MATCH_SKILL, map, step.outcome, 2000, 7).gold.ToDouble(), step.gold);
    EXPECT_EQ(wallet::Balance(GT_GRUME_POINT), step.gems);
    EXPECT_EQ(Player().m_UserMatchMapData.Find(kFirstMap)->Point, step.mapPoints);
    const OwnedItem medals = belongings::Find(map.trophy_target_id);
    EXPECT_EQ(medals ? medals->count : 0, step.medals);
    EXPECT_EQ(Player().m_UserMatchData.winStraightCount, step.streak);
  }

  const UserMatchData& overall = Player().m_UserMatchData;
  // The overall record counts the draw as a fourth victory, while the mode's own record counts it
  // for neither side. The mode's gold is four times 300 and twice 20.
  EXPECT_EQ(std::tuple(overall.victory, overall.defeat, overall.winStraightMax), std::tuple(4, 2, 2));
  const UserMatchModeData& mode = Player().m_UserMagicPowerData;
  EXPECT_EQ(std::tuple(mode.victory, mode.defeat, mode.maxCombo, mode.earnGold), std::tuple(3, 2, 7, 1240));
  EXPECT_EQ(Player().m_UserMatchAgilityData.victory, 0);
}

class Result : public GameTest {
 protected:
  void StartSolo() {
    StartInLobby();
    goldBefore = Gold();
    Drive().Tap("SoloMode");
    AwaitGame();
  }

  void StartBotMatch() {
    StartInLobby();
    Play("tap AgilityMode\nwait 1\ntap JoinButton");
    AwaitGame();
    // Noted once the match runs, when the entrance fee is already off, so a win shows as the whole
    // prize.
    goldBefore = Gold();
  }

  void AwaitGame() {
    Drive().Until([] { return InGameManager::Instance() && InGameManager::Instance()->IngInGame(); });
    Drive().Wait(0.5f);
  }

  // Sets the running total instead of adding to it, so after a continue `score` has to include the
  // earlier part.
  void EndSolo(int score, int combo = 0) {
    InGameManager& game = *InGameManager::Instance();
    game.LocalStage().ScoreCenter().m_iCurrentScore = score;
    game.LocalStage().ScoreCenter().m_iCurrentBestCombo = combo;
    game.InGameResult();
    Play("until LobbyButton\nwait 1");
  }

  void EndMatch(int myCatches, int theirCatches) {
    InGameMatchManager& match = InGameManager::Instance()->InGameMatchManager();
    match.m_iMyCatchCount = myCatches;
    match.m_iMyScore = myCatches * 100;
    match.m_iEnermyCatchCount = theirCatches;
    InGameManager::Instance()->InGameResult();
    Play("until MatchConfirmButton\nwait 0.5");
  }

  // Lets the ad run to its end instead of skipping it. The skip button has to appear first, or its
  // absence would pass for the end of the ad.
  void Watch(std::string_view offer) {
    Drive().Tap(offer);
    Drive().Until("SkipAdButton");
    Drive().Until([this] { return !Drive().IsVisible("SkipAdButton"); });
    Drive().RunFrames(5);
  }

  static std::string TextAt(std::string_view path) { return Scenes::FindNode(path)->Get<ui::Label>().text; }

  double goldBefore = 0;
};

TEST_F(Result, ASoloGameIsRecordedWithItsBonusRankedAndPaidOnce) {
  StartSolo();
  const UserItemData& charm = *Player().m_UserInfoData.EquipAccItem;
  const double bonus = Game().DataManager().GetAccLevelData(charm.id, charm.level)->bonus_score;
  EndSolo(1234, 7);
  EXPECT_EQ(TextAt("ResultScore/Number"), "1,234");
  EXPECT_EQ(TextAt("Reward/Amount"), "12");
  EXPECT_TRUE(Drive().IsVisible("ResultScore/Best"));
  Play("tap LobbyButton\nback\nuntil SoloMode");

  // Before any new sign-in, which would push the values too.
  const int recorded = 1234 + static_cast<int>(12.34 * bonus);
  // Fails if the charm gives nothing, as the bonus would then go untested. The bonus is a
  // percentage of the score: 10 would add the whole part of 123.4 and record 1,357.
  EXPECT_GT(recorded, 1234);
  BackEndRanking& ranking = *Game().BackEndManager().BackEndRank;
  ranking.GetMyRTRank(FindRow(ranking.BackEndRankList, &BackEndRankListData::Column, "maxScore")->UUID, 0, {});
  Drive().Wait(0.5f);
  ASSERT_EQ(ranking.BackEndRankDetailList.size(), 1u);
  EXPECT_EQ(ranking.BackEndRankDetailList[0].Score, std::to_string(recorded));

  StartInLobby();
  // The gold keeps its hundredths, while the record of the single mode takes the whole part.
  EXPECT_EQ(wallet::Money(Gold() - goldBefore).InHundredths(), 1234);
  EXPECT_EQ(Player().m_UserGoldRushData.earnGold, 12);
  EXPECT_EQ(Player().m_UserMatchData.maxScore, recorded);
  EXPECT_EQ(Player().m_UserInfoData.levelPoint, 5);

  Drive().Tap("SoloMode");
  AwaitGame();
  EndSolo(0);
  EXPECT_EQ(TextAt("ResultScore/Number"), "0");
  EXPECT_FALSE(Drive().IsVisible("ResultScore/Best") || Drive().IsVisible("RewardCard"));
}

TEST_F(Result, ContinuesCountTheGoldOnceAndTheDoubleOnlyPaysMore) {
  StartSolo();
  EndSolo(1000);
  // Skipping the ad forfeits the continue, so the game stays ended.
  Play("tap ContinueButton\nuntil SkipAdButton\nwait 1\ntap SkipAdButton\nwait 1");
  EXPECT_FALSE(InGameManager::Instance()->IngInGame());

  Watch("ContinueButton");
  EXPECT_TRUE(InGameManager::Instance()->IngInGame());
  EXPECT_FALSE(Scenes::IsLoaded("ResultScene"));
  EndSolo(2000);
  Drive().GetEngine().SetBackground(true);
  Drive().GetEngine().SetBackground(false);
  // The gold of this ending replaces that of the one before: 2,000 points make 20, not 10 and 20
  // more.
  EXPECT_NEAR(Gold() - goldBefore, 20, 1e-3);

  Watch("ContinueButton");
  EndSolo(3050);
  // Two continues have been used by now, and a third isn't offered.
  EXPECT_FALSE(Drive().IsVisible("ContinueButton"));
  Watch("DoubleButton");
  // Twice 30.50. The record of the single mode, checked last, keeps the whole part of the
  // undoubled gold.
  EXPECT_EQ(TextAt("Reward/Amount"), "61");
  EXPECT_FALSE(Drive().IsVisible("DoubleButton"));
  // The doubled gold is the player's as soon as it shows.
  EXPECT_EQ(Gold() - goldBefore, 61);

  Play("back\nuntil SoloMode");
  EXPECT_EQ(Gold() - goldBefore, 61);
  EXPECT_EQ(Player().m_UserGoldRushData.earnGold, 30);
}

TEST_F(Result, TheGoldSurvivesQuittingAndRestarting) {
  // `StartSolo` notes the gold anew in each round, so every combination has to add its own 50, a
  // hundredth of the score, although no button on the result is tapped.
  for (const bool local : {true, false}) {
    for (const bool restart : {false, true}) {
      SCOPED_TRACE(testing::Message() << "local " << local << ", restart " << restart);
      options.local = local;
      StartSolo();
      EndSolo(5000);
      if (restart) {
        Game().Restart_APP();
        Drive().Until("TouchButton");
      }
      StartInLobby();
      EXPECT_NEAR(Gold() - goldBefore, 50, 1e-3);
    }
  }
}

// As when the connection is lost in a match: the restart's popup leaves the game behind it unfinished.
TEST_F(Result, AMatchCutShortCountsAsLostOnceThePlayerIsBack) {
  for (const bool local : {true, false}) {
    SCOPED_TRACE(testing::Message() << "local " << local);
    options.local = local;
    StartInLobby();
    const double gold = Gold();
    const UserMatchData overall = Player().m_UserMatchData;
    const double defeats = Player().m_UserMatchAgilityData.defeat;
    Play("tap AgilityMode\nwait 1\ntap JoinButton");
    AwaitGame();
    Game().Restart_APP();
    Drive().Until("TouchButton");

    // The second visit shows that the loss is settled once: neither the fee nor the defeat may
    // count again.
    for (int visit = 0; visit < 2; ++visit) {
      StartInLobby();
      const MatchMapData& map = *Game().DataManager().GetMatchMapData(kFirstMap);
      EXPECT_EQ(Gold(), gold - map.entrance_fee);
      EXPECT_EQ(Player().m_UserMatchData.defeat, overall.defeat + 1);
      EXPECT_EQ(Player().m_UserMatchData.victory, overall.victory);
      EXPECT_EQ(Player().m_UserMatchAgilityData.defeat, defeats + 1);
      EXPECT_EQ(Player().m_UserMatchData.unfinishedMap, 0);
    }
  }
}

TEST_F(Result, AWinIsPaidEvenIfThePlayerQuitsBeforeConfirmingIt) {
  StartBotMatch();
  // The confirm button is on screen but isn't tapped; the lobby is entered straight from here.
  EndMatch(12, 5);
  Play("expect You win!\nexpect 12 : 5");
  EXPECT_GT(Scenes::FindNode("MatchResultPanel/PlayerCard")->Scale().x, 1);

  StartInLobby();
  const MatchMapData& map = *Game().DataManager().GetMatchMapData(kFirstMap);
  EXPECT_EQ(Gold() - goldBefore, map.victory_reward_gold);
  EXPECT_EQ(wallet::Balance(GT_GRUME_POINT), map.victory_reward_grume_point);
  EXPECT_EQ(Player().m_UserMatchAgilityData.victory, 1);
}

// The agility count gains one at every tenth catch, so it is more than the foods on the result's skewer; the
// standing says so, and the two differ by exactly that.
TEST_F(Result, TheAgilityCountAndTheSkewerDifferOnlyByTheTenthCatches) {
  StartBotMatch();
  Play("autoplay 40\nuntil MatchConfirmButton\nwait 0.5");
  const InGameMatchManager& match = InGameManager::Instance()->InGameMatchManager();
  int caught = 0;
  for (const auto& [food, count] : InGameManager::Instance()->LocalStage().ScoreCenter().Catches()) caught += count;
  ASSERT_GT(caught, 10);
  // The extra comes at each tenth of the count itself, extras included, hence at every ninth
  // further catch: 10 catches count 11, 18 count 19, and 19 count 21.
  EXPECT_EQ(match.m_iMyCatchCount, caught + (caught - 1) / 9);
  EXPECT_TRUE(Drive().IsVisible("StandingNote"));
}

// A draw shows the victory's grume points on its card, but pays none.
TEST_F(Result, ADrawPaysNoGemsAndLeadsBackToTheMaps) {
  StartBotMatch();
  EndMatch(5, 5);
  Drive().Expect("Draw");
  EXPECT_FALSE(Drive().IsVisible("Spotlight"));

  Play("back\nuntil LobbyButton");
  EXPECT_EQ(TextAt("Reward/Amount"), "15");
  EXPECT_FALSE(Drive().IsVisible("ContinueButton"));
  Play("back\nuntil JoinButton");
  EXPECT_EQ(Game().GAME_MODE, GM_MATCH_AGILITY);
  EXPECT_EQ(wallet::Balance(GT_GRUME_POINT), 0);
}

TEST_F(Result, AWinnerWithANonsensicalRecordIsStillShown) {
  StartBotMatch();
  // The name looks like a markup tag and must be shown letter for letter, and the odd icon and
  // emoji ids must not keep the result from opening. The rival stands on the right, hence the
  // spotlight at a positive x.
  PlayerInGameData& rival = *Versa().m_EnermyPlayerInGameData;
  rival.nickName = "<size=900>x";
  rival.IconId = 10000;
  rival.emojiList = {1, -7};
  EndMatch(0, 9);
  Play("expect You lose\nexpect <size=900>x");
  EXPECT_GT(Scenes::FindNode("MatchResultPanel/EnermyCard")->Scale().x, 1);
  EXPECT_GT(Scenes::FindNode("Spotlight")->WorldPosition().x, 0);
}

}  // namespace
}  // namespace skewer
