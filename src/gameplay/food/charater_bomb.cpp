/*
 * Flies an object that alternates between two faces and acts on the one showing when it is caught.
 * BombInit collects the parts and has to run before Shoot, which resets the timer and launches.
 * OnFrame swaps the faces, and ToCatch either starts the fever or explodes, which costs time on
 * the clock. Both ways end in BombRelease.
 */
#include "gameplay/food/charater_bomb.h"

#include "framework/sound/audio_controller.h"
#include "gameplay/camera/camera_handle.h"
#include "gameplay/clock/in_game_time_manager.h"
#include "gameplay/fever/amor_fati.h"
#include "gameplay/fever/event_manager.h"
#include "gameplay/hud/dangerous_effect_ui.h"
#include "gameplay/hud/in_game_ui.h"
#include "gameplay/in_game_manager.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/random.h"

namespace skewer {
namespace {

constexpr float kPenaltySeconds = 50;
constexpr float kExplosionSeconds = 1.5f;

}  // namespace

void CharaterBomb::BombInit() {
  Node& node = GetNode();
  m_BombRenderer = node.Child(0).FindAllBelow<SpriteRenderer>();
  m_BombParticle = node.FindAllBelow<ParticleSystem>();
  m_BombAudio = node.FindBelow<AudioController>();
  m_RigidBody2D = node.Find<RigidBody>();
  ChangeBomb();
  BombRelease();
}

// Has to follow Shoot, which draws both lengths at random and would overwrite these.
void CharaterBomb::SetBombTime(float bombFaceTime, float feverFaceTime) {
  m_PerAmorFatiChangeTimeLength = bombFaceTime;
  m_PerBombChangeTimeLength = feverFaceTime;
}

void CharaterBomb::Shoot(Vec2 velocity) {
  GetNode().SetActive(true);
  m_PerBombChangeTimeLength = Random::Range(0.3f, 0.6f);
  m_PerAmorFatiChangeTimeLength = Random::Range(0.5f, 1.0f);
  m_PerChangeTime = 0;
  m_bIsToCatch = false;
  // Undoes what an explosion leaves behind: hidden sprites, running particles and a kinematic
  // body.
  ShowRenderers(true);
  for (const Ref<ParticleSystem>& particles : m_BombParticle) particles->Stop();
  m_RigidBody2D->kinematic = false;
  m_RigidBody2D->SetVelocity(velocity);
}

void CharaterBomb::OnFrame() {
  m_PerChangeTime += Time::Delta();
  if (m_PerChangeTime <= FaceLength(m_bIsBomb)) return;
  m_PerChangeTime = 0;
  m_bIsBomb = !m_bIsBomb;
  ChangeBomb();
}

bool CharaterBomb::ShowsBombFaceIn(float seconds) const {
  const float intoCycle = std::fmod(m_PerChangeTime + seconds, FaceLength(true) + FaceLength(false));
  // With faces of 0.6 (bomb) and 0.5 seconds, and 0.2 into the bomb face, 0.7 seconds ahead gives
  // 0.9, past 0.6, so the other face. 1.2 ahead gives 1.4, which wraps at 1.1 to 0.3, so the bomb
  // again.
  return intoCycle <= FaceLength(m_bIsBomb) ? m_bIsBomb : !m_bIsBomb;
}

// Needs at least one renderer below the first child; the first one found carries the face.
void CharaterBomb::ChangeBomb() { m_BombRenderer.front()->sprite = m_bIsBomb ? m_BombSprite : m_AmorFatiSprite; }

void CharaterBomb::ShowRenderers(bool shown) {
  for (const Ref<SpriteRenderer>& renderer : m_BombRenderer) renderer->SetEnabled(shown);
}

void CharaterBomb::ToCatch() {
  // Further contacts do nothing until the next Shoot clears the flag.
  if (std::exchange(m_bIsToCatch, true)) return;
  if (m_bIsBomb) return Explode();
  InGameManager::Instance()->EventManager().AmorFatiEvent().MustActiveAmorFati();
  BombRelease();
}

void CharaterBomb::Explode() {
  InGameManager& game = *InGameManager::Instance();
  game.GameStateChage(GAME_STATE_BOOM);

  // The clock does not run in this state, so time that still flowed in would keep the game from ever ending.
  InGameTimeManager& clock = game.InGameTimeManager();
  clock.DropBankedTime();
  clock.AddTime(-kPenaltySeconds);
  // The release waits 1.5 seconds, so that the particles and the sound can play first.
  clock.AddFunc({this, [this] { BombRelease(); }}, kExplosionSeconds);

  // Hides only the sprites, since the particles and the sound are still needed.
  ShowRenderers(false);
  for (const Ref<ParticleSystem>& particles : m_BombParticle) particles->Restart();
  m_BombAudio->RandomPlaySound();
  // Holds the explosion where the bomb was caught.
  m_RigidBody2D->kinematic = true;
  m_RigidBody2D->SetVelocity(Vec2(0));
  game.CameraHandler().BombCamShake();
  game.UI().InGame().DangerousEffect().InActiveDangerousEffect();
}

}  // namespace skewer
