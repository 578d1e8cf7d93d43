/*
 * Runs one field's cycle of volleys. StageUpdate refreshes the background, tries to throw, then
 * updates the foods. ThrowFood waits until no food is in use and the cool time has passed, settles
 * the volley before, lets a bomb go if one is due and hands the new foods to the throwers.
 * CanStab, IsFire and m_bLastVolleySettled carry the state from one volley to the next. InitStage
 * has to run before StageController() is used.
 */
#include "gameplay/field/stage.h"

#include "gameplay/clock/in_game_time_manager.h"
#include "gameplay/field/stage_controller.h"
#include "gameplay/food/food_center.h"
#include "gameplay/food/food_manager.h"
#include "gameplay/food/new_food.h"
#include "gameplay/in_game_manager.h"
#include "gameplay/pacing/level_manager.h"
#include "gameplay/score/score_and_combo_manager.h"
#include "gameplay/stage_look/stage_back_ground_effect.h"
#include "gameplay/stick/in_game_stick_center.h"
#include "gameplay/throwing/thrower_manager.h"

namespace skewer {
namespace {

constexpr float kUnansweredVolleySeconds = 2;
// A gap wide enough to keep the layers of one food together: the third food of a volley starts at
// 1000.
constexpr int kSortingOrderPerFood = 500;

}  // namespace

ScoreAndComboManager& Stage::ScoreCenter() { return GetNode().FindOnce(_Score); }
ThrowerManager& Stage::Thrower_Manager() { return GetNode().FindOnce(throwerManager); }
StageBackGroundEffect& Stage::BackGroundEffect() { return GetNode().FindOnce(_StageBackGround); }
InGameStickCenter& Stage::InGameStickCenter() { return GetNode().FindOnce(m_InGameStickCenter); }
FoodCenter& Stage::FoodCenter() { return GetNode().FindOnce(m_FoodCenter); }
// Filled by InitStage, unlike the others here, which are looked up on demand.
StageController& Stage::StageController() { return *m_AttachedController; }

void Stage::InitStage() {
  if (std::exchange(m_bInitalized, true)) return;
  // Set ahead of the managers, so that StageController() already answers while they initialise.
  m_AttachedController = GetNode().FindAbove<skewer::StageController>();
  Thrower_Manager().ManagerInit();
  FoodCenter().InitCenter();
  InGameStickCenter().ManagerInit();
  BackGroundEffect().ManagerInit();
}

void Stage::StageUpdate() {
  BackGroundEffect().BackGroundUpdate();
  // Comes before FoodUpdate, so that a fresh volley is already out when the foods are updated.
  ThrowFood();
  FoodCenter().FoodUpdate();
}

void Stage::ThrowFood() {
  InGameManager& game = *InGameManager::Instance();
  // The timer stands still here, so the cool time counts from the moment the air is empty. With a
  // cool time of 0.5 and a start at -1, the first volley leaves after 1.5 seconds.
  if (game.GAME_STATE == GAME_STATE_PARTY || !FoodCenter().IsUsedFoodEmpty()) return;
  fStageThrowTime += Time::Delta();
  if (fStageThrowTime < fStageThrowCoolTime || game.InGameTimeManager().DeadLine()) return;
  fStageThrowTime = 0;

  // Has to come before the flags below are reset, because IsFire still speaks of the previous
  // volley.
  ChargeUnansweredVolley();
  ThrowBomb();
  const std::vector<Ref<NewFood>> volley = FoodCenter().GetFood();
  // The flags stay as they were, and the next attempt waits a full cool time.
  if (volley.empty()) return;

  for (int i = 0; i < std::ssize(volley); ++i) volley[i]->SetSortingOrder(i * kSortingOrderPerFood);
  Thrower_Manager().ThrowFood(volley);
  OnThrowFoods.Raise();
  CanStab = true;
  IsFire = false;
  m_bLastVolleySettled = false;
}

void Stage::ChargeUnansweredVolley() {
  // The cycle comes here again after a volley that could not be filled.
  if (std::exchange(m_bLastVolleySettled, true) || IsFire) return;
  InGameManager& game = *InGameManager::Instance();
  // m_bLastVolleySettled starts out false, so the first pass gets this far with nothing thrown
  // yet. The throw count of 0 keeps it free of charge.
  if (game.LocalStage().Thrower_Manager().ThrowCount() == 0 || !IsNormalPlay(game.GAME_STATE)) return;
  game.InGameTimeManager().AddTime(-kUnansweredVolleySeconds);
  ScoreCenter().ResetCurrentCombo();
}

void Stage::ThrowBomb() {
  InGameManager& game = *InGameManager::Instance();
  LevelManager& level = game.LevelManager();
  if (!level.m_bCanThrowBomb || level.m_bThrewBomb) return;
  // The bomb leaves once the running time is below its mark: with a mark of 20, not at 20 but at
  // 19.9. As this is checked only when a volley is due, it may leave somewhat later.
  if (game.InGameTimeManager().CurrentRunningTime >= level.m_CurrentBombThrowTime) return;
  level.m_bThrewBomb = true;
  Thrower_Manager().ThrowBomb(game.FoodManager().Bomb());
}

bool Stage::ShootStick() { return InGameStickCenter().StickStab(CanStab, InGameManager::Instance()->GAME_STATE); }

void Stage::MustShootStick() { InGameStickCenter().MustStickStab(); }

}  // namespace skewer
