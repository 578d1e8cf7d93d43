/*
 * Replays the particle systems gathered by InitPaticleSystemObject at a given point, and counts as
 * used until a timer ends.
 */
#include "gameplay/stage_look/particle_system_object.h"

#include "platform/particles.h"

namespace skewer {

void ParticleSystemObject::InitPaticleSystemObject() {
  m_ChildParticleSyStem = GetNode().FindAllBelow<ParticleSystem>(Search::All);
}

void ParticleSystemObject::PlayParticleSystem(Vec2 spwanPos, float endTimedelay) {
  // Returning here leaves IsUsing as it was and starts no timer.
  if (!IsRunning()) return;
  GetNode().SetWorldPosition(spwanPos);
  GetNode().SkipGlide();
  for (const auto& system : m_ChildParticleSyStem) system->Restart();
  IsUsing = true;
  After(endTimedelay, [this] { IsUsing = false; });
}

}  // namespace skewer
