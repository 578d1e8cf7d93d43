/*
 * Keeps a field's pool of sticks, dresses them and fires them one at a time. Fire takes a stick
 * that is not in use and sends it from startPos by way of centerPos to this node, where the
 * trigger hands over its foods and returns it to the pool. Sticks must exist before they can be
 * dressed, so both equip methods fill the pool first.
 */
#include "gameplay/stick/in_game_stick_center.h"

#include <stdexcept>

#include "gameplay/dormant/sprite_food/food.h"
#include "gameplay/field/stage.h"
#include "gameplay/field/stage_controller.h"
#include "gameplay/food/food_center.h"
#include "gameplay/food/food_manager.h"
#include "gameplay/food/new_food.h"
#include "gameplay/in_game_manager.h"
#include "gameplay/score/score_and_combo_manager.h"
#include "gameplay/stage_look/stage_back_ground_effect.h"
#include "gameplay/stick/player_equipment.h"
#include "gameplay/stick/stick.h"
#include "platform/graphics/renderer.h"
#include "platform/physics.h"

namespace skewer {

void InGameStickCenter::ManagerInit() {
  // The stage is needed before EquipAsPlayer, since EquipStick changes the waiting stick's picture
  // through it.
  m_AttachedStage = GetNode().FindAbove<Stage>();
  CreateStick();
  EquipAsPlayer(*this);
}

void InGameStickCenter::ManagerReset() { throw std::logic_error("InGameStickCenter::ManagerReset is not implemented"); }

void InGameStickCenter::ManagerRelease() {
  throw std::logic_error("InGameStickCenter::ManagerRelease is not implemented");
}

void InGameStickCenter::CreateStick() {
  startPos = GetNode().Child(0);
  // Only the sticks still lacking are made: with m_iCreateCnt at 2, a second call adds none.
  while (std::ssize(m_ListSticks) < m_iCreateCnt) {
    Stick& stick = Instantiate(sticksprefabs, GetNode()).Get<Stick>();
    stick.ObjectInit();
    stick.SetArriveCenter(*centerPos, *startPos);
    // ObjectInit ends in ObjectReset, which switches the stick on, so it has to be put to rest
    // until it is fired.
    stick.ObjectRelease();
    m_ListSticks.emplace_back(stick);
  }
}

void InGameStickCenter::EquipStick(const StickItemData* item, const StickLevelPerData* level) {
  if (!item) return;
  CreateStick();
  for (const Ref<Stick>& stick : m_ListSticks) stick->SetStickItem(item, level);
  m_AttachedStage->BackGroundEffect().m_StickSpriteRenderer->sprite = GetStickAndAccSprite(item->prefab_sprite_name);
  // Worked out after the sticks have taken the level, which may change their speed. For example,
  // 12 units at 30 units a second take 0.4 seconds.
  m_fArriveTime = Distance(startPos->WorldPosition(), centerPos->WorldPosition()) / m_ListSticks.at(0)->StickSpeed();
  InGameManager::Instance()->LocalStage().BackGroundEffect().SetTutoStick(item);
}

void InGameStickCenter::EquipAcc(const AccItemData* item, const AccLevelPerData* level) {
  CreateStick();
  for (const Ref<Stick>& stick : m_ListSticks) stick->SetAccItem(item);
  if (!item) {
    m_ScoreCombo->m_iPlusScore = 0;
  } else if (level) {
    InGameManager::Instance()->LocalStage().ScoreCenter().m_iPlusScore = static_cast<int>(level->bonus_score);
  }
}

const Sprite* InGameStickCenter::GetStickAndAccSprite(std::string_view name) const {
  return InGameManager::Instance()->FindInGameSprites(name);
}

Ref<Stick> InGameStickCenter::GetStick() const {
  const auto free = std::ranges::find(m_ListSticks, false, &Stick::IsUsing);
  return free == m_ListSticks.end() ? nullptr : *free;
}

bool InGameStickCenter::StickStab(bool allowed, GAME_STATE state) {
  // The checks run from left to right, so no stick leaves the pool unless shooting is allowed and
  // the state counts as normal play.
  return allowed && IsNormalPlay(state) && Fire(m_AttachedStage->StageController().IsMine());
}

bool InGameStickCenter::Fire(bool mine) {
  const Ref<Stick> stick = GetStick();
  // With the whole pool in flight the shot is dropped, and the stage's flags stay untouched.
  if (!stick) return false;
  stick->m_bisMine = mine;
  stick->StickFire(*startPos, *centerPos, GetNode());
  m_AttachedStage->IsFire = true;
  m_AttachedStage->CanStab = false;
  return true;
}

void InGameStickCenter::OnTriggerEnter(Collider& other) {
  const Node& arrived = other.GetNode();
  if (arrived.GetLayer() != Layer(kStickLayer)) return;
  InGameManager::Instance()->FoodManager().ReceiveFood(arrived.FindAllBelow<NewFood>());
  for (const Ref<Food>& older : arrived.FindAllBelow<Food>()) m_AttachedStage->FoodCenter().GiveBack(*older);
  // Released last, because from here on the next shot may take this stick, and ObjectReset would
  // clear its slots.
  arrived.Get<Stick>().ObjectRelease();
}

}  // namespace skewer
