/*
 * Draws foods that touch the hole's collider into it and plays pooled effects for those that
 * arrive. InitailizeBlackHall must run first: it fills the effect pool, finds the collider and the
 * food layer, and stores the radius that InitBlackHall restores and each captured food receives.
 */
#include "gameplay/fever/black_hall.h"

#include "framework/game_manager.h"
#include "framework/sound/sound_manager.h"
#include "gameplay/dormant/sprite_food/food.h"
#include "gameplay/fever/amor_fati.h"
#include "gameplay/fever/event_manager.h"
#include "gameplay/food/new_food.h"
#include "gameplay/in_game_manager.h"
#include "gameplay/stage_look/particle_system_object.h"
#include "platform/physics.h"

namespace skewer {
namespace {

const std::vector<std::string> fever_gulf_sounds{"Fever_Gulf_In_01", "Fever_Gulf_In_02", "Fever_Gulf_In_03",
                                                 "Fever_Gulf_In_04"};
constexpr float kEffectLength = 1.5f;
constexpr float kLastSecond = 1;

}  // namespace

void BlackHall::InitailizeBlackHall() {
  while (std::ssize(m_ParticleObject) < m_iParticleInstanceCnt) {
    auto& effect = Instantiate(hitEffectParticle, GetNode()).Get<ParticleSystemObject>();
    effect.InitPaticleSystemObject();
    m_ParticleObject.emplace_back(effect);
  }
  circleCollider = GetNode().Get<CircleCollider>();
  // Read anew on each call, so the collider must have its normal size at that time.
  blackHallDeffalutRadius = circleCollider->radius;
  m_FoodLayerIdx = Layer(kFoodLayer);
}

void BlackHall::InitBlackHall() {
  circleCollider->radius = blackHallDeffalutRadius;
  m_StarTR->SetActive(false);
}

void BlackHall::ActiveEffectParticle(Vec2 spawnPos) {
  const auto free = std::ranges::find_if(m_ParticleObject, [](const auto& effect) { return !effect->IsUsing; });
  // With no effect free, the sound is skipped as well.
  if (free == m_ParticleObject.end()) return;
  (*free)->PlayParticleSystem(spawnPos, kEffectLength);
  Game().SoundManager().PlayEffectRandomSound(fever_gulf_sounds, false);
}

void BlackHall::OnTriggerEnter(Collider& other) {
  const Node& touching = other.GetNode();
  const float timeLeft = InGameManager::Instance()->EventManager().AmorFatiEvent().CurrentAmorFatiRunnigTime;
  // Generic because Food and NewFood share no type here but offer the same members. A food already
  // in the hole is left alone, so touching the collider again doesn't restart its spiral. The last
  // argument is true from one second before the playing part ends and through the margin, where
  // that clock stands at 0.
  const auto capture = [&](auto food) {
    if (food && !food->InBlackHall) food->SetBlackHall(GetNode(), BlackHallSize(), timeLeft <= kLastSecond);
  };
  if (touching.Tag() == Food::kTag) {
    // The collider sits on a child of the sprite food, so the search goes upwards.
    capture(touching.FindAbove<Food>());
  } else if (touching.GetLayer() == m_FoodLayerIdx) {
    capture(touching.Find<NewFood>());
  }
}

}  // namespace skewer
