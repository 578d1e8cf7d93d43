#pragma once

#include <vector>

#include "platform/scene.h"

namespace skewer {

class NetworkView;

// Keeps both sides' scores in a match and names the winner. No result is exchanged: each side reports its score with
// its own skills applied and both apply a divide, so the two devices compare the same numbers.
class InGameMatchManager final : public Component {
 public:
  // The player's catch, in any mode, once the field's score includes it.
  void CatchFood(int foodId);
  void BotCatchFood(int foodId, int foodScore);

  // The score skills. Each replaces what an earlier one of its kind set.
  void SetScoreMultiply(float multiplier);
  void SetScoreAddtive(float addend);
  // Of the opponent's score, unless their shield takes it.
  void SetScoreDivide(float divisor);

  // Makes the scores final and sets WinIdx, once.
  void MatchAward();

  // Each food once.
  std::vector<int> m_MyCatcedFoods;
  std::vector<int> m_EnermyCatcedFoods;
  int m_iMyScore = 0;
  int m_iEnermyScore = 0;
  int m_iMyCatchCount = 0;
  int m_iEnermyCatchCount = 0;
  // 1 for the player's win, 0 for a draw and -1 for a loss.
  int WinIdx = 0;

 protected:
  void OnCreate() override;

 private:
  int ReportedScore() const;
  int MyStanding() const;
  int EnermyStanding() const;
  void Report(int foodId);
  void ShowMine() const;
  void ShowEnermy() const;

  void RPC_SetScore(int foodId, int score, int count);
  void RPC_SetScoreDivide(float divisor);
  void RPC_SetEnermyDivide(float divisor);

  Ref<NetworkView> m_VersaView;
  float m_fScoreMultiply = 1;
  float m_fScoreAddive = 0;
  float m_fScoreDivide = 1;
  float m_fEnermyScoreDivide = 1;
  // That side has caught every target food.
  bool m_bMissionClear = false;
  bool m_bEnermyMissionClear = false;
  bool m_bAwarded = false;
};

}  // namespace skewer
