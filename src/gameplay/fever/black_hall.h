#pragma once

#include <vector>

#include "platform/scene.h"

namespace skewer {

class CircleCollider;
class ParticleSystemObject;

// The fever's black hole. It tells each food that touches its collider to spiral in; the food does the rest.
class BlackHall : public Component {
 public:
  Template hitEffectParticle;
  int m_iParticleInstanceCnt = 50;
  Ref<Node> m_StarTR;

  float BlackHallSize() const { return blackHallDeffalutRadius; }

  void InitailizeBlackHall();
  // Back to its normal look.
  void InitBlackHall();
  void ActiveBlackHallStarActive() { m_StarTR->SetActive(true); }
  // The gulp of a food that has reached the hole. It is skipped while every pooled effect is in use.
  void ActiveEffectParticle(Vec2 spawnPos);

  void OnTriggerEnter(Collider& other) override;

 private:
  Ref<CircleCollider> circleCollider;
  float blackHallDeffalutRadius = 0;
  std::vector<Ref<ParticleSystemObject>> m_ParticleObject;
  LayerMask m_FoodLayerIdx = 0;
};

}  // namespace skewer
