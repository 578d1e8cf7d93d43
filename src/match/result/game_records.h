#pragma once

#include <cstdint>
#include <string>

#include "data/game_types.h"
#include "player/wallet.h"

// What a finished game changes in the player's records. The result pays the gold in the same action.
namespace skewer {

struct MatchMapData;

namespace results {

// The values of the match scoring's `WinIdx`.
enum Outcome : int { kLoss = -1, kDraw = 0, kWin = 1 };

// Both change the profile without saving it. They stop at the last row's maximum, and leave a profile alone whose
// level or rank has no row. Level points start again at each level; rank points add up.
void AddLevelPoints(int points);
void AddRankPoints(int points);

// With an accessory's bonus in percent, rounded towards zero.
int WithBonus(int value, float percent);
// A hundredth of the score, to the hundredth.
wallet::Money GoldForScore(int score);

// True for a new best combo of the single mode.
bool RecordSoloGame(std::int64_t earnedGold, int combo, int stageLevel);

// A side that is lost before the end, or whose game is closed, forfeits: it pays its entrance fee and loses, while the
// opponent wins. The note is made when both sides are fixed, and settled by the match's result or the next lobby.
// Against another player it names the relay's run (MultiplayerClient::RelayRun): a relay that has started again since
// took the room with it, and the match then counts for neither side. It names the connection's token too, by which the
// relay that held the room tells how the match ended, as it saw it. The note goes with the match's step of the day's
// missions.
void NoteMatchBegun(GAME_MODE mode, const MatchMapData& map, std::string relayRun = {}, std::string ticket = {});
// With the note that the match began, and its relay's run, should the note's own save have failed.
void PayEntranceFee(const MatchMapData& map, std::string relayRun = {}, std::string ticket = {});
// A side that lost its link at the end keeps what its own scores said, for the relay's verdict to confirm or overrule.
void NoteEndJudgedAlone(Outcome outcome, int score, int combo);

struct Unfinished {
  // kWon: the relay lost the rival while it heard this side. kJudged: both stayed to the end, and this side's own
  // scores count. kCalledOff: the relay heard neither side, or had stalled.
  enum Kind { kNone, kForfeited, kVoid, kWon, kJudged, kCalledOff } kind = kNone;
  // Null for a map that is no longer in the tables.
  const MatchMapData* map = nullptr;
  // Kept, or given back.
  double fee = 0;
  Outcome outcome = kLoss;
  // Paid for the result.
  double gold = 0;
  // The match began in an earlier run of the game, which was closed before it ended.
  bool closed = false;
};
// True while the note waits to learn the relay's run, which a connection gives once it is welcomed.
bool NeedsRelayRun();
// The token to ask the relay of that run about the note's match by; empty when there is nothing to ask.
std::string VerdictTicket(const std::string& relayRun);
// Settles the note, if there is one, by the run of the relay that the game is connected to now and what that relay
// answered for its ticket: a relay::Verdict outcome, or empty when it knew nothing, which counts as lost. It saves.
Unfinished SettleUnfinishedMatch(const std::string& relayRun, const std::string& verdict = {});
// What the player is told of it.
std::string Describe(const Unfinished& unfinished);

struct MatchPrize {
  wallet::Money gold;
  // What the result's card shows, already added to the wallet or taken from it; a draw shows the victory's but pays
  // none.
  double shownGrumePoints = 0;
};
// Settles the note of the match too; the caller saves the match record.
MatchPrize RecordMatch(GAME_MODE mode, const MatchMapData& map, Outcome outcome, int score, int combo);

// The bests over all modes; each is true for a new record. The caller saves the match record.
bool RaiseBestScore(double score);
bool RaiseBestCombo(int combo);

}  // namespace results
}  // namespace skewer
