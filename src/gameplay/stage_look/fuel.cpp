/*
 * Puts a gas item's picture and two colours into the particle settings of its node; FuelInit must
 * run before EquipFuel.
 */
#include "gameplay/stage_look/fuel.h"

#include "data/tables/item_tables.h"
#include "platform/graphics/sprite.h"
#include "platform/particles.h"

namespace skewer {

void Fuel::FuelInit() {
  m_ParticleEffect = GetNode().Get<ParticleSystem>();
  m_DeffalutTex = m_ParticleEffect->settings.sprite;
}

void Fuel::EquipFuel(const GasItemData* item) {
  if (!item) return;
  // An item whose picture is not in m_FuelSprite gets the sprite that FuelInit found in the
  // settings, but still its own colours.
  const auto picture = std::ranges::find(m_FuelSprite, item->prefab_sprite_name, &Sprite::name);
  ParticleSettings& gas = m_ParticleEffect->settings;
  gas.sprite = picture != m_FuelSprite.end() ? *picture : m_DeffalutTex;
  gas.color = item->prefab_particle_color_min;
  gas.otherColor = item->prefab_particle_color_max;
}

}  // namespace skewer
