#pragma once

#include <map>
#include <vector>

#include "framework/manager.h"
#include "gameplay/score/rank_data.h"
#include "platform/scene.h"

namespace skewer {

// The score of one field, and its combo: the foods caught in a row without an empty stick or an unanswered volley.
class ScoreAndComboManager final : public Component, public IManager {
 public:
  // The decimal digits, most significant first; none for a negative number.
  static std::vector<int> GetInToList(int number);

  // Takes the all-time bests from the player's record.
  void ManagerInit() override;
  void ManagerReset() override;
  void ManagerRelease() override;

  void AddScore(int score);
  void AddCombo();
  void CountCatch(int foodId) { ++m_catches[foodId]; }
  void ResetCurrentCombo();
  void ResetScore();
  void ResetCurrentBestCombo();

  // At the end of a game, in this order: the total with the accessory's bonus, then the best score with it.
  void CalcuratorScore();
  void ConfirmationSetPlusScore();

  void AddRankData(RankData band) { m_ListRankData.push_back(std::move(band)); }
  // The digits of the current score's rank; none where no band holds it.
  std::vector<int> GetRankData() const;

  // How often each food has been caught, by its id.
  const std::map<int, int>& Catches() const { return m_catches; }
  int TotalScore() const { return m_iCurrentTotalScore; }
  int PlusScore() const { return m_iPlusScore; }
  int CurrentScore() const { return m_iCurrentScore; }
  int ScoreData() const { return m_iBestScore; }
  bool ReneWalScore() const { return m_bBestScoreRenewal; }
  std::vector<int> ListScore() const { return GetInToList(m_iCurrentScore); }
  int CurrentCombo() const { return m_iCurrentCombo; }
  int CurrentBestCombo() const { return m_iCurrentBestCombo; }
  int ComboData() const { return m_iBestCombo; }
  bool ReneWalBestCombo() const { return m_bBestComboRenewal; }
  std::vector<int> ListCurrentCombo() const { return GetInToList(m_iCurrentCombo); }
  std::vector<int> ListCurrentBestCombo() const { return GetInToList(m_iCurrentBestCombo); }

  int m_iCurrentScore = 0;
  int m_iCurrentTotalScore = 0;
  int m_iPlusScore = 0;  // The accessory's bonus, in percent.
  int m_iCurrentCombo = 0;
  int m_iCurrentBestCombo = 0;

 private:
  void RaiseBestScore(int score);

  int m_iBestScore = 0;
  bool m_bBestScoreRenewal = false;
  int m_iBestCombo = 0;
  bool m_bBestComboRenewal = false;
  std::vector<RankData> m_ListRankData;
  std::map<int, int> m_catches;
};

}  // namespace skewer
