#pragma once

#include <vector>

#include "platform/scene.h"

namespace skewer {

class ParticleSystem;

// One effect of a pool: all the particle systems at and below its node.
class ParticleSystemObject : public Component {
 public:
  bool IsUsing = false;

  void InitPaticleSystemObject();
  // It is free again `endTimedelay` seconds later.
  void PlayParticleSystem(Vec2 spwanPos, float endTimedelay);

 protected:
  // Hiding it ends the wait that would have freed it.
  void OnDisable() override { IsUsing = false; }

 private:
  std::vector<Ref<ParticleSystem>> m_ChildParticleSyStem;
};

}  // namespace skewer
