/*
 * Keeps the running scores of both sides and settles the winner. The player's catches and score
 * skills change local values, which are shown and then sent to the opponent's device as totals;
 * the opponent's totals arrive the same way, while a bot's catches are counted here directly.
 * Divides stay out of the reported score and are applied by each side when it works out a
 * standing. MatchAward finally turns the running values into the final ones.
 */
#include "match/scoring/in_game_match_manager.h"

#include <algorithm>

#include "framework/game_manager.h"
#include "framework/text_format.h"
#include "gameplay/field/stage.h"
#include "gameplay/in_game_manager.h"
#include "gameplay/score/score_and_combo_manager.h"
#include "match/hud/match_canvas.h"
#include "match/hud/match_multiple_panel.h"
#include "match/hud/player_panel.h"
#include "match/network/versa_network_manager.h"
#include "match/network/view_ids.h"
#include "match/skills/skill_manager.h"
#include "platform/multiplayer.h"

namespace skewer {
namespace {

constexpr float kMissionBonus = 0.05f;
constexpr int kDoubleCatchEvery = 10;
constexpr int kAgilityScorePerCatch = 100;
constexpr float kSmallestDivisor = 0.1f;
// Far beyond any match, and small enough to survive the smallest divisor.
constexpr int kHighestScore = 100'000'000;
// In a report that only a skill has caused.
constexpr int kNoFood = 0;

bool IsSkillMatch() { return Game().GAME_MODE == GM_MATCH_SKILL; }
bool IsGameRunning() { return InGameManager::Instance()->IngInGame(); }

// The clamp comes before the cast, since converting a float beyond the range of int is undefined.
// Negative scores become 0 and fractions are dropped: 99.9 gives 99.
int Truncated(float score) { return static_cast<int>(std::clamp(score, 0.0f, static_cast<float>(kHighestScore))); }
int Divided(int score, float divisor) { return Truncated(static_cast<float>(score) / divisor); }
// A score of 2000 becomes 2100.
int WithMissionBonus(int score) {
  return std::min(score + Truncated(static_cast<float>(score) * kMissionBonus), kHighestScore);
}
// Anything below 0.1, zero and negative values included, becomes 1 and so leaves the score
// undivided.
float UsableDivisor(float divisor) { return divisor < kSmallestDivisor ? 1 : divisor; }

// Tells whether every target food has now been caught.
bool NoteCatch(std::vector<int>& caught, int foodId) {
  // Non-targets and repeats are not added, so equal sizes mean a full set, provided that the
  // target list names each food once. Once the set is full, later catches give true as well.
  const std::vector<int>& targets = Versa().matchFoodsList;
  if (std::ranges::count(targets, foodId) && !std::ranges::count(caught, foodId)) caught.push_back(foodId);
  return !caught.empty() && caught.size() == targets.size();
}

void ScoreAgilityCatch(int& count, int& score) {
  // The count itself takes the extra catch. The tenth catch makes it 11 and the score 1100; the
  // nineteenth brings it to 20 and so to 21.
  if (count % kDoubleCatchEvery == 0) ++count;
  score = count * kAgilityScorePerCatch;
}

}  // namespace

void InGameMatchManager::OnCreate() {
  // A solo game gets no view, so whatever sends through it, the score skills included, is for
  // matches.
  if (Game().GAME_MODE == GM_SINGLE) return;
  m_VersaView = GetNode().Add<NetworkView>(view_id::kScore);
  m_VersaView->On("RPC_SetScore", this, &InGameMatchManager::RPC_SetScore);
  if (!IsSkillMatch()) return;
  m_VersaView->On("RPC_SetScoreDivide", this, &InGameMatchManager::RPC_SetScoreDivide);
  m_VersaView->On("RPC_SetEnermyDivide", this, &InGameMatchManager::RPC_SetEnermyDivide);
}

void InGameMatchManager::CatchFood(int foodId) {
  const bool isMatch = Game().GAME_MODE != GM_SINGLE;
  // The opponent would never hear of what a stick catches after the end.
  if (isMatch && !IsGameRunning()) return;
  // Read afresh from the field at each catch, so the mission bonus below is applied to the plain
  // score and does not compound.
  m_iMyScore = InGameManager::Instance()->LocalStage().ScoreCenter().CurrentScore();
  ++m_iMyCatchCount;
  if (!isMatch) return;

  if (IsSkillMatch()) {
    m_bMissionClear = NoteCatch(m_MyCatcedFoods, foodId);
    if (m_bMissionClear) {
      m_iMyScore = WithMissionBonus(m_iMyScore);
      MatchHud().UIInGameMatchMutiplePanel().ShowMissionClearAnim();
    }
    MatchHud().PlayerInGamePanel().CatchFood(foodId);
  } else {
    ScoreAgilityCatch(m_iMyCatchCount, m_iMyScore);
  }
  // Comes last, so that the report carries the bonus or the agility score.
  Report(foodId);
}

void InGameMatchManager::BotCatchFood(int foodId, int foodScore) {
  if (!Versa().WithBot() || !IsGameRunning()) return;
  // In an agility match this sum is replaced below by the score from the catch count.
  m_iEnermyScore += foodScore;
  ++m_iEnermyCatchCount;
  if (Game().GAME_MODE == GM_SINGLE) return;

  if (IsSkillMatch()) {
    m_bEnermyMissionClear = NoteCatch(m_EnermyCatcedFoods, foodId);
    // Unlike the player's, the bot's bonus compounds.
    if (m_bEnermyMissionClear) m_iEnermyScore = WithMissionBonus(m_iEnermyScore);
    MatchHud().UIInGameEnermyPanel().CatchFood(foodId);
  } else {
    ScoreAgilityCatch(m_iEnermyCatchCount, m_iEnermyScore);
  }
  ShowEnermy();
}

void InGameMatchManager::SetScoreMultiply(float multiplier) {
  m_fScoreMultiply = multiplier;
  Report(kNoFood);
}

void InGameMatchManager::SetScoreAddtive(float addend) {
  m_fScoreAddive = addend;
  Report(kNoFood);
}

void InGameMatchManager::SetScoreDivide(float divisor) {
  // Nothing changes here yet: the divide counts on this side once the opponent's device answers
  // with RPC_SetEnermyDivide.
  m_VersaView->Call("RPC_SetScoreDivide", CallTarget::Others, divisor);
}

int InGameMatchManager::ReportedScore() const {
  // Multiplies first, then adds: 1000 with a multiplier of 1.5 and an addend of 200 reports 1700.
  return Truncated(m_fScoreMultiply * static_cast<float>(m_iMyScore) + m_fScoreAddive);
}

int InGameMatchManager::MyStanding() const {
  return IsSkillMatch() ? Divided(ReportedScore(), m_fScoreDivide) : m_iMyCatchCount;
}

int InGameMatchManager::EnermyStanding() const {
  return IsSkillMatch() ? Divided(m_iEnermyScore, m_fEnermyScoreDivide) : m_iEnermyCatchCount;
}

void InGameMatchManager::Report(int foodId) {
  ShowMine();
  m_VersaView->Call("RPC_SetScore", CallTarget::Others, foodId, ReportedScore(), m_iMyCatchCount);
}

void InGameMatchManager::ShowMine() const { MatchHud().PlayerInGamePanel().SetScore(FormatScore(MyStanding())); }
void InGameMatchManager::ShowEnermy() const {
  MatchHud().UIInGameEnermyPanel().SetScore(FormatScore(EnermyStanding()));
}

void InGameMatchManager::RPC_SetScore(int foodId, int score, int count) {
  // A bot's score lives in the same fields, so reports must not overwrite it. Values out of range
  // drop the whole report.
  if (Versa().WithBot() || std::min(score, count) < 0 || std::max(score, count) > kHighestScore) return;
  m_iEnermyScore = score;
  m_iEnermyCatchCount = count;
  NoteCatch(m_EnermyCatcedFoods, foodId);
  MatchHud().UIInGameEnermyPanel().CatchFood(foodId);
  ShowEnermy();
}

void InGameMatchManager::RPC_SetScoreDivide(float divisor) {
  // After the end the answer would come too late for the other side to apply it as well.
  if (!IsGameRunning() || InGameManager::Instance()->SkillManager().SkillDefeasance()) return;
  m_fScoreDivide = UsableDivisor(divisor);
  // Sends the divisor as received; the other side puts it through the same UsableDivisor, so both
  // end up with the same value.
  m_VersaView->Call("RPC_SetEnermyDivide", CallTarget::Others, divisor);
  ShowMine();
}

void InGameMatchManager::RPC_SetEnermyDivide(float divisor) {
  m_fEnermyScoreDivide = UsableDivisor(divisor);
  ShowEnermy();
}

void InGameMatchManager::MatchAward() {
  // A second run would divide the scores again.
  if (std::exchange(m_bAwarded, true)) return;
  // Both standings are taken before the fields below are overwritten, as they are computed from
  // them.
  const int mine = MyStanding();
  const int theirs = EnermyStanding();
  WinIdx = Game().GAME_MODE == GM_SINGLE || Versa().HasOpponentBeenLost() ? 1 : (mine > theirs) - (mine < theirs);
  m_iMyScore = Divided(ReportedScore(), m_fScoreDivide);
  m_iEnermyScore = Divided(m_iEnermyScore, m_fEnermyScoreDivide);
}

}  // namespace skewer
