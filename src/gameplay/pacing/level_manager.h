#pragma once

#include <vector>

#include "framework/manager.h"
#include "platform/scene.h"

namespace skewer {

// Each list has an entry for every level.
struct LevelInfo {
  std::vector<float> m_ListCheckAmorFatiPercent;  // The chance that a food carries a fever letter.
  std::vector<float> m_ListCheckBombPercent;      // The chance that the level has a bomb.
  int m_PercentMax = 100;
  // The bomb comes once the clock is below a time drawn from this range.
  float m_fBombMin = 0;
  float m_fBombMax = 0;
  // How long the bomb face and the fever face show, until the bomb's launch draws its own times.
  std::vector<float> m_fBombPerAmorFatiTimeLength;
  std::vector<float> m_fBombPerBombTimeLength;
};

// Moves a single game on to the next level after so many seconds of play, and after every fever.
class LevelManager final : public Component, public IManager {
 public:
  void ManagerInit() override { ManagerReset(); }
  void ManagerReset() override;
  void ManagerRelease() override;

  void UpdateLevel();
  // The last level stays.
  void LevelUp();
  // Lets the level's bomb come again.
  void ThrowDataReset() { m_bThrewBomb = false; }
  float CurrentAmorFatiPercent() const { return m_LevelData.m_ListCheckAmorFatiPercent.at(m_CurrentLevel); }

  float m_PerLevelTimeLength = 0;
  int m_LevelMax = 0;
  LevelInfo m_LevelData;

  int m_CurrentLevel = 0;  // From 0.
  bool m_bCanThrowBomb = false;
  bool m_bThrewBomb = false;
  float m_CurrentBombThrowTime = 5;

 private:
  float m_PerLeveTime = 0;
};

}  // namespace skewer
