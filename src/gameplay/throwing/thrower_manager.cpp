/*
 * Turns a volley of foods into timed launches. ThrowFood queues the foods, PlanVolley draws
 * launchers and arcs and schedules a callback per throw, and each callback shoots the next food in
 * the queue and raises OnThrowFood. Foods and throws meet only at launch, so the plan holds
 * velocities and times but no foods. RPC_ThrowFood shoots from the values it is given instead,
 * without queue or plan. ManagerInit must come first, as it finds the launchers and loads the
 * tables.
 */
#include "gameplay/throwing/thrower_manager.h"

#include <stdexcept>

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "framework/sound/audio_controller.h"
#include "framework/sound/sound_manager.h"
#include "gameplay/clock/in_game_time_manager.h"
#include "gameplay/fever/amor_fati.h"
#include "gameplay/fever/event_manager.h"
#include "gameplay/field/stage.h"
#include "gameplay/food/charater_bomb.h"
#include "gameplay/food/food_center.h"
#include "gameplay/food/food_manager.h"
#include "gameplay/food/new_food.h"
#include "gameplay/in_game_manager.h"
#include "gameplay/throwing/thrower.h"
#include "match/hud/match_canvas.h"
#include "platform/physics.h"
#include "platform/random.h"

namespace skewer {
namespace {

// The pool is shared, so a peer that throws without end must not be able to empty it.
constexpr std::size_t kMostReplayedFoods = 3 * kVolleySize;

void PlayThrowSound() { Game().SoundManager().PlayEffectRandomSound(ThrowerManager::throw_sound_clips, false); }

void PlaceAt(Component& thrown, const Thrower& thrower) {
  thrown.GetNode().SetWorldPosition(thrower.GetNode().WorldPosition());
}

}  // namespace

void ThrowerManager::ManagerInit() {
  throwers = GetNode().FindAllBelow<Thrower>();
  for (const Ref<Thrower>& thrower : throwers) thrower->ThrowerInit();
  m_AttachedStage = GetNode().FindAbove<Stage>();
  m_AudioController = GetNode().Find<AudioController>();

  GameManager& game = Game();
  const DataManager& data = game.DataManager();
  m_SingleThrowTableData = data.serializableThrowTableDatas.datas;
  m_SingleThrowPatternTableData = data.serializableThrowPatternTableDatas.datas;
  m_MatchThrowTableData = data.serializableMatchThrowTableDatas.datas;
  m_MatchThrowPatternTableData = data.serializableMatchThrowPatternTableDatas.datas;

  // Must follow the launchers and the tables, since it applies row 0 to every launcher. Other
  // modes get no row here.
  if (game.GAME_MODE == GM_SINGLE) LevelUp(0);
  m_fDestinationTime = Time::Now() + 10;
}

void ThrowerManager::ManagerRelease() { throw std::logic_error("ThrowerManager::ManagerRelease is not implemented"); }

// ---- Throw rows

void ThrowerManager::LevelUp(int level) {
  if (level >= 0 && level < std::ssize(m_SingleThrowTableData)) SetThrowData(m_iCurrentLevel = level);
}

void ThrowerManager::SetMatchThrowLevel(int level) {
  if (!HasMatchThrowLevel(level)) return;
  MatchHud().SetMatchLevel(std::to_string(level));
  // Level 3 is shown as 3 but stored as row 2, which also picks the pattern in MatchThrowFood.
  SetMatchThrowData(m_iMatchThrowLevel = level - 1);
}

void ThrowerManager::ReleaseMatchThrowLevel() { SetMatchThrowLevel(Game().MATCH_MAP_THROWLEVEL); }

// Launchers and physics must share one gravity, or the foods would not reach the line at the
// computed times.
void ThrowerManager::Apply(const ThrowTableData& row) {
  for (const Ref<Thrower>& thrower : throwers) thrower->SetTrowData(row);
  Physics::SetGravity(row.Gravity);
}

// ---- Planning

void ThrowerManager::ThrowFood(const std::vector<Ref<NewFood>>& volley) {
  // Foods that the last volley never launched go back before the queue is overwritten.
  for (const Ref<NewFood>& unthrown : m_ListThrowNewFood) m_AttachedStage->FoodCenter().GiveBack(*unthrown);
  m_ListThrowNewFood.assign(volley.begin(), volley.end());
  m_iThrowCount = static_cast<int>(volley.size());
  InMatch() ? MatchThrowFood() : SingleThrowFood();
  m_fDestinationTime = Time::Now() + m_fDestTime;
}

void ThrowerManager::SingleThrowFood() { PlanVolley(m_SingleThrowPatternTableData.at(m_iCurrentLevel)); }

void ThrowerManager::MatchThrowFood() { m_fDestTime = PlanVolley(m_MatchThrowPatternTableData.at(m_iMatchThrowLevel)); }

float ThrowerManager::PlanVolley(const ThrowPatternTableData& pattern) {
  // The draw can hit its upper bound, which may be TT_NONE.
  eType = std::min(THROWER_TYPE(Random::Range(0.0f, float(pattern.limit_throw_type))), TT_TEAM_DELAY);
  const int throwerCount = std::min(pattern.limit_throw_idx, static_cast<int>(throwers.size()));
  const std::vector<Throw> plan = eType == TT_NORMAL ? DrawMixedThrows(throwerCount) : DrawTeamThrows(throwerCount);

  // Both draws put the latest arrival first, so the front sets the wait for the rest. Arrivals
  // after 1.8, 1.5 and 1.2 seconds give delays of 0, 0.3 and 0.6, and all meet at 1.8. GetFoodCnt
  // must be at least 1, or there is no front.
  const float longestFlight = plan.front().arriveTime;
  for (const Throw& each : plan) {
    // The throw is captured by value, because the plan does not outlive this method.
    InGameManager::Instance()->InGameTimeManager().AddFunc(
        {this, [this, each] { ThrowFood(each.throwerIndex, each.velocity); }}, longestFlight - each.arriveTime);
  }
  return longestFlight;
}

std::vector<ThrowerManager::Throw> ThrowerManager::DrawMixedThrows(int throwerCount) {
  // Keeps the last launcher out of mixed volleys: of 5, a drawn 4 becomes 3. There must be at
  // least two launchers, or the index turns negative.
  const int lastButOne = static_cast<int>(throwers.size()) - 2;
  std::vector<Throw> plan;
  for (int i = 0; i < GetFoodCnt; ++i) {
    const int angleIndex = Random::Range(0, GetFoodCnt);
    const int throwerIndex = std::min(Random::Range(0, throwerCount), lastButOne);
    // Every throw draws a new fan, and ThrowOf copies from it before a later turn can redraw the
    // same launcher.
    throwers.at(throwerIndex)->Launch();
    plan.push_back(ThrowOf(throwerIndex, angleIndex));
  }
  // A fan is sorted only within itself, so throws from several launchers need a sort of their own.
  std::ranges::stable_sort(plan, std::greater(), &Throw::arriveTime);
  return plan;
}

std::vector<ThrowerManager::Throw> ThrowerManager::DrawTeamThrows(int throwerCount) {
  const int throwerIndex = Random::Range(0, throwerCount);
  Thrower& thrower = *throwers.at(throwerIndex);
  eType == TT_TEAM_DELAY ? thrower.RandomLaunch() : thrower.Launch();
  std::vector<Throw> plan;
  for (int angleIndex = 0; angleIndex < GetFoodCnt; ++angleIndex) plan.push_back(ThrowOf(throwerIndex, angleIndex));
  return plan;
}

ThrowerManager::Throw ThrowerManager::ThrowOf(int throwerIndex, int angleIndex) const {
  const Thrower& thrower = *throwers[throwerIndex];
  return {throwerIndex, thrower.GetIndexOfVelocity(angleIndex), thrower.GetIndexOfCenterArriveTime(angleIndex)};
}

// ---- Launching

void ThrowerManager::ThrowFood(int throwerIndex, Vec2 velocity) {
  // A volley smaller than the plan runs out here: with 3 foods and 5 throws, the last 2 do
  // nothing.
  if (m_ListThrowNewFood.empty()) return;
  const Ref<NewFood> food = m_ListThrowNewFood.front();
  m_ListThrowNewFood.pop_front();
  if (!food) return;

  PlaceAt(*food, *throwers.at(throwerIndex));
  food->Shoot(velocity);
  PlayThrowSound();
  m_AttachedStage->FoodCenter().UsedNewFoodAdd(*food);
  OnThrowFood.Raise(food->m_CurFoodItemData->id, food->m_FakeSkinName, food->m_fCurScaleMultiply, food->m_fCurSpinAlpha,
                    throwerIndex, velocity);
}

void ThrowerManager::ThrowBomb(CharaterBomb& bomb) {
  // One draw picks both launcher and arc: 3 means arc 3 of launcher 3, so there must be at least
  // GetFoodCnt launchers. Redrawing that fan does not disturb a planned volley, whose velocities
  // are copies.
  const int index = Random::Range(0, GetFoodCnt);
  Thrower& thrower = *throwers.at(index);
  thrower.Launch();
  PlaceAt(bomb, thrower);
  bomb.Shoot(thrower.GetIndexOfVelocity(index));
}

void ThrowerManager::AmorFatiThrow(bool right) {
  // Asked before a food is fetched, so that a refused shot takes none.
  if (!InGameManager::Instance()->EventManager().AmorFatiEvent().AmorFatiCanFire()) return;
  const Ref<NewFood> food = m_AttachedStage->FoodCenter().GetAmorFatiFood();
  if (!food) return;
  const SideThrower& thrower = right ? static_cast<SideThrower&>(*throwerRight) : *throwerLeft;
  PlayThrowSound();
  PlaceAt(*food, thrower);
  food->BlackHallShoot(thrower.GetAmorFatiVelocity());
}

void ThrowerManager::RPC_ThrowFood(int foodId, const SkinNames& fakeSkins, float scale, float alpha, int throwIdx,
                                   Vec2 velocity) {
  FoodCenter& foods = m_AttachedStage->FoodCenter();
  const FoodItemData* row = Game().DataManager().GetFoodData(foodId);
  // These checks come before GetNewFood, so a launch dropped here takes no food and is not
  // counted.
  if (!row || throwIdx < 0 || throwIdx >= std::ssize(throwers)) return;
  if (foods.FoodsInFlight().size() >= kMostReplayedFoods) return;
  const Ref<NewFood> food = InGameManager::Instance()->FoodManager().GetNewFood(*row);
  if (!food) return;

  // What was sent outweighs the effects pending on this copy: the opponent's shield may have taken those.
  food->SetFakeSkin(fakeSkins);
  food->SetScaleMutiply(scale);
  food->SetRigelAlpha(alpha);
  PlaceAt(*food, *throwers[throwIdx]);
  food->Shoot(velocity);
  m_AudioController->RandomPlaySound();
  foods.UsedNewFoodAdd(*food);

  // With GetFoodCnt at 5, the fifth replayed food ends the volley: the count restarts, and pending
  // effects are cleared before OnThrowFoods is raised.
  if (++m_iThrowCount < GetFoodCnt) return;
  m_iThrowCount = 0;
  foods.ClearPendingEffects();
  m_AttachedStage->OnThrowFoods.Raise();
}

}  // namespace skewer
