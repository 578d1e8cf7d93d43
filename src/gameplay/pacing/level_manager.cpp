/*
 * Moves the game through its levels. UpdateLevel() counts play time and calls LevelUp(), which
 * draws whether and when the level may throw its bomb and then passes the level number on to the
 * foods, the thrower and the gauge, and the level's times to the bomb.
 */
#include "gameplay/pacing/level_manager.h"

#include <stdexcept>

#include "gameplay/field/stage.h"
#include "gameplay/food/charater_bomb.h"
#include "gameplay/food/food_center.h"
#include "gameplay/food/food_manager.h"
#include "gameplay/hud/gauge_bar.h"
#include "gameplay/hud/in_game_ui.h"
#include "gameplay/hud/level_ui.h"
#include "gameplay/in_game_manager.h"
#include "gameplay/throwing/thrower_manager.h"
#include "platform/random.h"

namespace skewer {

void LevelManager::ManagerReset() {
  // LevelUp() adds one, so -1 leads to level 0. With `m_LevelMax` at 3, later calls give 1 and 2,
  // and after that only the timer starts over.
  m_CurrentLevel = -1;
  LevelUp();
}

void LevelManager::ManagerRelease() { throw std::logic_error("LevelManager::ManagerRelease is not implemented"); }

void LevelManager::UpdateLevel() {
  InGameManager& game = *InGameManager::Instance();
  if (game.GAME_STATE == GAME_STATE_PARTY) return;
  m_PerLeveTime += Time::Delta();
  // A new level changes the gravity, which would bend the arcs of foods in the air.
  if (m_PerLeveTime > m_PerLevelTimeLength && game.LocalStage().FoodCenter().IsUsedFoodEmpty()) LevelUp();
}

void LevelManager::LevelUp() {
  m_PerLeveTime = 0;
  if (m_CurrentLevel + 1 >= m_LevelMax) return;
  const int level = ++m_CurrentLevel;

  m_bThrewBomb = false;
  // A chance of 30 gives a bomb on a draw of 29 but not on 30, so a chance of 0 never does.
  m_bCanThrowBomb = m_LevelData.m_ListCheckBombPercent.at(level) > float(Random::Range(0, m_LevelData.m_PercentMax));
  m_CurrentBombThrowTime = Random::Range(m_LevelData.m_fBombMin, m_LevelData.m_fBombMax);

  InGameManager& game = *InGameManager::Instance();
  game.LocalStage().FoodCenter().LevelUp(level);
  game.LocalStage().Thrower_Manager().LevelUp(level);
  game.UI().InGame().Gauge().Level().LevelUP(level);
  game.FoodManager().Bomb().SetBombTime(m_LevelData.m_fBombPerAmorFatiTimeLength.at(level),
                                        m_LevelData.m_fBombPerBombTimeLength.at(level));
}

}  // namespace skewer
