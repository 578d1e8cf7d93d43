/*
 * Keeps a field's score and combo for one game and raises the all-time bests when they are passed.
 * AddScore() updates score, best and HUD, then has AddCombo() do the same for the combo. The
 * resets clear the game's values and renewal flags but keep the bests. The helpers that write to
 * the HUD do nothing in a match.
 */
#include "gameplay/score/score_and_combo_manager.h"

#include <stdexcept>

#include "framework/game_manager.h"
#include "framework/text_format.h"
#include "gameplay/hud/combo_number.h"
#include "gameplay/hud/in_game_ui.h"
#include "gameplay/hud/text_counters.h"
#include "gameplay/in_game_manager.h"
#include "player/user_manager.h"

namespace skewer {
namespace {

// Null in a match, whose HUD has counters of its own.
InGameUI* Hud() { return InMatch() ? nullptr : &InGameManager::Instance()->UI().InGame(); }

void ShowScore(int score) {
  if (InGameUI* hud = Hud()) hud->GameScore().SetScore(FormatScore(score));
}

void ShowCombo(int combo) {
  if (InGameUI* hud = Hud()) hud->Combo().GetCombo(ScoreAndComboManager::GetInToList(combo));
}

void ShowBestCombo(int combo) {
  if (InGameUI* hud = Hud()) hud->BestCombo().SetCombo(std::to_string(combo));
}

}  // namespace

std::vector<int> ScoreAndComboManager::GetInToList(int number) {
  std::vector<int> digits;
  // to_string(-5) begins with '-', which the subtraction below would turn into a digit of -3. Zero
  // passes and gives one digit, 0.
  if (number < 0) return digits;
  for (const char digit : std::to_string(number)) digits.push_back(digit - '0');
  return digits;
}

void ScoreAndComboManager::ManagerInit() {
  const UserMatchData& record = Game().UserManager().m_UserMatchData;
  m_iBestScore = record.maxScore;
  m_iBestCombo = record.maxCombo;
}

void ScoreAndComboManager::ManagerReset() {
  ResetScore();
  ResetCurrentCombo();
  ResetCurrentBestCombo();
}

void ScoreAndComboManager::ManagerRelease() {
  throw std::logic_error("ScoreAndComboManager::ManagerRelease is not implemented");
}

void ScoreAndComboManager::AddScore(int score) {
  m_iCurrentScore += score;
  RaiseBestScore(m_iCurrentScore);
  ShowScore(m_iCurrentScore);
  AddCombo();
}

void ScoreAndComboManager::AddCombo() {
  ShowCombo(++m_iCurrentCombo);
  if (m_iCurrentBestCombo < m_iCurrentCombo) ShowBestCombo(m_iCurrentBestCombo = m_iCurrentCombo);
  if (m_iBestCombo < m_iCurrentBestCombo) {
    m_iBestCombo = m_iCurrentBestCombo;
    m_bBestComboRenewal = true;
  }
}

void ScoreAndComboManager::ResetCurrentCombo() { ShowCombo(m_iCurrentCombo = 0); }

void ScoreAndComboManager::ResetScore() {
  m_catches.clear();
  m_iCurrentTotalScore = 0;
  m_bBestScoreRenewal = false;
  ShowScore(m_iCurrentScore = 0);
}

void ScoreAndComboManager::ResetCurrentBestCombo() {
  m_bBestComboRenewal = false;
  ShowBestCombo(m_iCurrentBestCombo = 0);
}

void ScoreAndComboManager::CalcuratorScore() {
  // The bonus is cut to a whole number: a score of 25 with 50 percent gives 25 + 12 = 37. It
  // starts from the plain score, so settling again after a continue does not add the bonus twice.
  m_iCurrentTotalScore = m_iCurrentScore + static_cast<int>(float(m_iPlusScore) / 100 * float(m_iCurrentScore));
  if (m_iBestScore < m_iCurrentTotalScore) m_bBestScoreRenewal = true;
}

void ScoreAndComboManager::ConfirmationSetPlusScore() { RaiseBestScore(m_iCurrentTotalScore); }

void ScoreAndComboManager::RaiseBestScore(int score) {
  if (score <= m_iBestScore) return;
  m_iBestScore = score;
  m_bBestScoreRenewal = true;
}

std::vector<int> ScoreAndComboManager::GetRankData() const {
  for (const RankData& band : m_ListRankData) {
    // The plain score counts here, without the bonus, and the first band that holds it wins.
    if (band.ScoreMin <= m_iCurrentScore && m_iCurrentScore <= band.ScoreMax) return band.ArrayScore;
  }
  return {};
}

}  // namespace skewer
