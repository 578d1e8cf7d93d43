/*
 * Books the outcome of solo games and matches into the player's records, and keeps a note of a
 * match under way so that one cut short is still settled once. NoteMatchBegun writes the note,
 * PayEntranceFee marks its fee as paid, and NoteEndJudgedAlone adds the result that this side
 * worked out. Either RecordMatch clears the note with a normal result, or SettleUnfinishedMatch
 * decides it from the relay's run and verdict, going through RecordMatch itself when the match
 * counts. Changes that belong together are made under one PlayerAction.
 */
#include "match/result/game_records.h"

#include "base/log.h"
#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "framework/language/localize.h"
#include "framework/utils_class.h"
#include "player/action.h"
#include "player/belongings.h"
#include "player/mission_manager.h"
#include "player/user_manager.h"
#include "player/wallet.h"
#include "protocol/relay_messages.h"

namespace skewer::results {
namespace {

// The match that the note was of has counted.
void ForgetUnfinished(UserMatchData& overall) {
  // A map of 0 means that there is no note, which is what the other functions test.
  overall.unfinishedMode = overall.unfinishedMap = 0;
  overall.unfinishedFee = 0;
  overall.unfinishedRelay.clear();
  overall.unfinishedTicket.clear();
  overall.unfinishedEnding = overall.unfinishedScore = overall.unfinishedCombo = 0;
}

UserManager& Player() { return Game().UserManager(); }

// The run of the game in which the last match began: a note from another was left by a game closed during its match.
Ref<GameManager>& MatchBegunIn() {
  // Empty in a freshly started game until NoteMatchBegun sets it, so a note left by a closed game
  // does not match the current manager.
  static Ref<GameManager> run;
  return run;
}

bool Raise(double& best, double value) {
  // The old best is compared by its whole part: against 1200.7, a value of 1200 is no record,
  // while 1201 is.
  if (value <= std::trunc(best)) return false;
  best = value;
  return true;
}

// A draw counts among the overall victories, but it ends a run of wins.
void CountOverall(Outcome outcome) {
  UserMatchData& overall = Player().m_UserMatchData;
  ++(outcome == kLoss ? overall.defeat : overall.victory);
  // A win, a win and a draw give 1, 2 and 0, while the maximum stays at 2. It must be updated
  // after the count.
  overall.winStraightCount = outcome == kWin ? overall.winStraightCount + 1 : 0;
  overall.winStraightMax = std::max(overall.winStraightMax, overall.winStraightCount);
}

// Every win or draw at or above the threshold brings another medal, until its prize is claimed.
void AddMapPoints(const MatchMapData& map, Outcome outcome) {
  UserMatchMapDetailData* entry = Player().m_UserMatchMapData.Find(map.id);
  // Without an entry for the map there is neither a place for the points nor a medal.
  if (!entry) return;
  const double points = outcome == kLoss ? map.defeat_reward_grume_point : map.victory_reward_grume_point;
  // The total stops at zero: 5 points and a defeat worth -8 leave 0, not -3.
  entry->Point = std::max(entry->Point + static_cast<int>(points), 0);

  const bool winsMedal = outcome != kLoss && map.trophy_need_grume_point <= entry->Point;
  if (winsMedal && Game().DataManager().GetMedalData(map.trophy_target_id)) belongings::Grant(map.trophy_target_id, 1);
}

void CountForMode(GAME_MODE mode, Outcome outcome, int combo, wallet::Money gold) {
  UserManager& player = Player();
  const bool agility = mode == GM_MATCH_AGILITY;
  // The cast brings both records to their common base, so that one reference serves either mode.
  // Every mode but agility lands in the second record.
  auto& record = agility ? static_cast<UserMatchModeData&>(player.m_UserMatchAgilityData) : player.m_UserMagicPowerData;
  // A draw changes neither counter here, unlike in the overall record, where it adds to the
  // victories.
  if (outcome == kWin) ++record.victory;
  if (outcome == kLoss) ++record.defeat;
  record.maxCombo = std::max(record.maxCombo, combo);
  // Only whole gold enters this sum, though the prize itself may have hundredths.
  record.earnGold += static_cast<double>(gold.Whole());
  agility ? player.SaveUserUserMatchAgility() : player.SaveUserMagicPower();
}

}  // namespace

void AddLevelPoints(int points) {
  const DataManager& tables = Game().DataManager();
  UserInfoData& profile = Player().m_UserInfoData;
  const LevelTable* row = tables.GetLevelData(profile.level);
  if (!row) return;

  int total = profile.levelPoint + points;
  // Each level uses up its own points: with maxima of 100 and 150, 80 points plus 90 make 170,
  // which gives the next level with 70. The loop ends at the last row, where the rest is cut to
  // its maximum.
  while (total >= row->level_point_max && tables.GetLevelData(profile.level + 1)) {
    total -= row->level_point_max;
    row = tables.GetLevelData(++profile.level);
  }
  profile.levelPoint = std::min(total, row->level_point_max);
}

void AddRankPoints(int points) {
  const DataManager& tables = Game().DataManager();
  UserInfoData& profile = Player().m_UserInfoData;
  const RankTable* row = tables.GetRankData(profile.rank);
  if (!row) return;

  // Unlike level points, the total is not reduced on the way up: with maxima of 100 and 250, 80
  // plus 90 gives the next rank with all 170 points.
  const int total = profile.rankPoint + points;
  while (total >= row->rank_point_max && tables.GetRankData(profile.rank + 1)) row = tables.GetRankData(++profile.rank);
  profile.rankPoint = std::min(total, row->rank_point_max);
}

// Only the bonus is cut to a whole number: 150 with 5 percent earns 7.5, of which 7 is added,
// giving 157.
int WithBonus(int value, float percent) { return value + static_cast<int>(value * (percent / 100)); }

// A score of 1234 is worth 12.34 gold, and a negative one nothing.
wallet::Money GoldForScore(int score) { return wallet::Money::Hundredths(std::max(score, 0)); }

bool RecordSoloGame(std::int64_t earnedGold, int combo, int stageLevel) {
  UserGoldRushData& record = Player().m_UserGoldRushData;
  // Compared before the record is raised below, or no combo would ever be new.
  const bool newBestCombo = combo > record.maxCombo;
  record.earnGold += static_cast<double>(earnedGold);
  record.maxCombo = std::max(record.maxCombo, combo);
  record.maxStage = std::max(record.maxStage, stageLevel);
  Player().SaveUserGoldRush();
  return newBestCombo;
}

void NoteMatchBegun(GAME_MODE mode, const MatchMapData& map, std::string relayRun, std::string ticket) {
  MatchBegunIn() = GameManager::Instance();
  // With the match's step of the day's missions, which a match left unfinished keeps too.
  PlayerAction action;
  UserMatchData& overall = Player().m_UserMatchData;
  overall.unfinishedMode = mode;
  overall.unfinishedMap = map.id;
  // An amount here means that the fee is still owed; PayEntranceFee sets it to 0.
  overall.unfinishedFee = map.entrance_fee;
  overall.unfinishedRelay = std::move(relayRun);
  overall.unfinishedTicket = std::move(ticket);
  overall.unfinishedEnding = overall.unfinishedScore = overall.unfinishedCombo = 0;
  Player().SaveMatchData();
  if (const auto missions = MissionManager::Instance()) missions->CheckMission(kPlayGameMissionId, 1);
}

void NoteEndJudgedAlone(Outcome outcome, int score, int combo) {
  UserMatchData& overall = Player().m_UserMatchData;
  if (overall.unfinishedMap == 0) return;
  // Stored as 1 for a loss, 2 for a draw and 3 for a win, so that 0 can mean that no ending was
  // noted. Settling takes the 2 off again.
  overall.unfinishedEnding = 2 + outcome;
  overall.unfinishedScore = score;
  overall.unfinishedCombo = combo;
  Player().SaveMatchData();
}

void PayEntranceFee(const MatchMapData& map, std::string relayRun, std::string ticket) {
  // The fee and the mark that it was paid go together, or a forfeit would take it again. A mark that the match began
  // whose save failed goes with them, or a game closed during the match would keep the fee and never count it.
  PlayerAction action;
  wallet::Add(GT_GOLD, -map.entrance_fee);
  UserMatchData& overall = Player().m_UserMatchData;
  if (overall.unfinishedMap != map.id) NoteMatchBegun(Game().GAME_MODE, map, std::move(relayRun), std::move(ticket));
  // This must follow NoteMatchBegun, which writes the full fee into the note as still owed.
  overall.unfinishedFee = 0;
  Player().SaveMatchData();
}

bool NeedsRelayRun() {
  const UserMatchData& overall = Player().m_UserMatchData;
  return overall.unfinishedMap != 0 && !overall.unfinishedRelay.empty();
}

std::string VerdictTicket(const std::string& relayRun) {
  const UserMatchData& overall = Player().m_UserMatchData;
  const bool asks =
      overall.unfinishedMap != 0 && !overall.unfinishedRelay.empty() && overall.unfinishedRelay == relayRun;
  return asks ? overall.unfinishedTicket : std::string();
}

Unfinished SettleUnfinishedMatch(const std::string& relayRun, const std::string& verdict) {
  UserMatchData& overall = Player().m_UserMatchData;
  // Without a note nothing changes, so settling a second time is harmless.
  if (overall.unfinishedMap == 0) return {};
  const auto mode = static_cast<GAME_MODE>(overall.unfinishedMode);
  const MatchMapData* map = Game().DataManager().GetMatchMapData(overall.unfinishedMap);
  const bool paid = overall.unfinishedFee == 0;
  // The fee, the result and the clearing of the mark are one commit, so that the match counts once.
  PlayerAction action;
  // A note without a relay's run, as for the bot, never counts as restarted.
  const bool restarted = !overall.unfinishedRelay.empty() && overall.unfinishedRelay != relayRun;
  // This comes before any other verdict is looked at: when the relay has restarted, even an answer
  // of a win does not count.
  if (restarted || verdict == relay::kVoid) {
    if (restarted) {
      log::Info("The relay that held the match on map {} has started again since: it counts for neither side",
                overall.unfinishedMap);
    } else {
      log::Info("The relay heard neither side of the match on map {} at its end: it counts for neither side",
                overall.unfinishedMap);
    }
    // Only a fee that was really taken is given back. If it was still owed, or the map has left
    // the tables, nothing is paid and the note is just cleared.
    const double fee = paid && map ? static_cast<double>(map->entrance_fee) : 0;
    if (fee > 0) wallet::Add(GT_GOLD, fee);
    ForgetUnfinished(overall);
    Player().SaveMatchData();
    return {restarted ? Unfinished::kVoid : Unfinished::kCalledOff, map, fee};
  }

  // This is the amount to report: a paid fee is looked up in the map, since the note then holds 0.
  const double fee = paid && map ? static_cast<double>(map->entrance_fee) : overall.unfinishedFee;
  Unfinished settled{Unfinished::kForfeited, map, fee};
  // These stay 0 for a win by the rival's loss, which pays the map's fixed gold, and for a
  // forfeit, which thus earns none.
  int score = 0;
  int combo = 0;
  if (verdict == relay::kWon) {
    log::Info("The relay lost the rival in the match on map {} while it heard this side: a win", overall.unfinishedMap);
    settled.kind = Unfinished::kWon;
    // A finished match without a noted ending does not reach the next branch and counts as lost.
    settled.outcome = kWin;
  } else if (verdict == relay::kFinished && overall.unfinishedEnding != 0) {
    settled.kind = Unfinished::kJudged;
    settled.outcome = static_cast<Outcome>(overall.unfinishedEnding - 2);
    score = overall.unfinishedScore;
    combo = overall.unfinishedCombo;
    log::Info("Both sides of the match on map {} stayed to its end: it counts as its scores said, {}",
              overall.unfinishedMap, static_cast<int>(settled.outcome));
  } else {
    log::Info("The match left unfinished on map {} counts as lost", overall.unfinishedMap);
    settled.closed = !(MatchBegunIn() == GameManager::Instance());
  }
  // An owed fee must be taken before RecordMatch, which clears the note and the amount with it.
  // For a paid fee the note holds 0, so it is not taken twice.
  if (overall.unfinishedFee > 0) wallet::Add(GT_GOLD, -overall.unfinishedFee);
  if (map && (mode == GM_MATCH_AGILITY || mode == GM_MATCH_SKILL)) {
    const wallet::Money gold = RecordMatch(mode, *map, settled.outcome, score, combo).gold;
    // What the result panel would have paid, had it been shown.
    if (settled.kind != Unfinished::kForfeited && gold > 0) wallet::Add(GT_GOLD, gold);
    settled.gold = gold.ToDouble();
  } else {
    // Without a known map and one of the two match modes no result can be recorded. Removing the
    // mark is enough for later calls to find no note.
    overall.unfinishedMap = 0;
  }
  overall.unfinishedRelay.clear();
  overall.unfinishedTicket.clear();
  Player().SaveMatchData();
  return settled;
}

std::string Describe(const Unfinished& unfinished) {
  // A map that has left the tables gives an empty name, and the message is still built.
  const std::string map = unfinished.map ? Localize(unfinished.map->textcode_name) : std::string();
  const std::string fee = UtilsClass::DoubleToString(unfinished.fee);
  const std::string gold = UtilsClass::DoubleToString(unfinished.gold);
  switch (unfinished.kind) {
    // With nothing settled the text is empty.
    case Unfinished::kNone:
      break;
    case Unfinished::kForfeited:
      return Localize(unfinished.closed ? "ui_notification_match_forfeited_closed" : "ui_notification_match_forfeited",
                      map, fee);
    case Unfinished::kVoid:
      return Localize("ui_notification_match_void", map, fee);
    case Unfinished::kCalledOff:
      return Localize("ui_notification_match_called_off", map, fee);
    case Unfinished::kWon:
      return Localize("ui_notification_match_won_by_forfeit", map, gold);
    case Unfinished::kJudged:
      return Localize(unfinished.outcome == kWin    ? "ui_notification_match_judged_win"
                      : unfinished.outcome == kDraw ? "ui_notification_match_judged_draw"
                                                    : "ui_notification_match_judged_loss",
                      map, gold);
  }
  return {};
}

MatchPrize RecordMatch(GAME_MODE mode, const MatchMapData& map, Outcome outcome, int score, int combo) {
  UserMatchData& overall = Player().m_UserMatchData;
  // The note goes before anything is counted, so a match with a result cannot be settled again as
  // unfinished.
  ForgetUnfinished(overall);
  // A draw takes the victory's gold and points. The gold is only returned here, and the caller has
  // to pay it.
  MatchPrize prize{
      .gold = outcome == kLoss ? GoldForScore(score) : wallet::Money(map.victory_reward_gold),
      .shownGrumePoints = outcome == kLoss ? map.defeat_reward_grume_point : map.victory_reward_grume_point,
  };
  // A draw skips only the wallet; AddMapPoints below still adds the victory's points to the map's
  // own total.
  if (outcome != kDraw) wallet::Add(GT_GRUME_POINT, prize.shownGrumePoints);
  CountOverall(outcome);
  AddMapPoints(map, outcome);
  CountForMode(mode, outcome, combo, prize.gold);
  Player().SaveUserMatchMapData();
  return prize;
}

bool RaiseBestScore(double score) { return Raise(Player().m_UserMatchData.maxScore, score); }
bool RaiseBestCombo(int combo) { return Raise(Player().m_UserMatchData.maxCombo, combo); }

}  // namespace skewer::results
