#pragma once

#include <vector>

#include "platform/scene.h"

namespace skewer {

class ParticleSystem;
struct GasItemData;
struct Sprite;

// Shows a gas item in the particle system of its node.
class Fuel : public Component {
 public:
  std::vector<const Sprite*> m_FuelSprite;

  void FuelInit();
  void EquipFuel(const GasItemData* item);

 private:
  Ref<ParticleSystem> m_ParticleEffect;
  const Sprite* m_DeffalutTex = nullptr;
};

}  // namespace skewer
