#pragma once

#include <cstdint>

#include "data/game_types.h"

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
// A hundredth of the score, rounded down.
std::int64_t GoldForScore(int score);

// True for a new best combo of the single mode.
bool RecordSoloGame(std::int64_t earnedGold, int combo, int stageLevel);

struct MatchPrize {
  std::int64_t gold = 0;
  // Already added to the wallet, or taken from it.
  std::int64_t grumePoints = 0;
};
MatchPrize RecordMatch(GAME_MODE mode, const MatchMapData& map, Outcome outcome, int score, int combo);

// The bests over all modes; each is true for a new record. The caller saves the match record.
bool RaiseBestScore(double score);
bool RaiseBestCombo(int combo);

}  // namespace results
}  // namespace skewer
