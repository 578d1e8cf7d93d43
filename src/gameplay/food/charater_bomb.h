#pragma once

#include <vector>

#include "gameplay/food/character_base.h"
#include "platform/scene.h"

namespace skewer {

class AudioController;
class ParticleSystem;
class RigidBody;
class SpriteRenderer;
struct Sprite;

// The one bomb of a game. In flight it keeps changing its face: stabbing the bomb face loses the game, and stabbing
// the fever face starts the fever.
class CharaterBomb final : public CharacterBase {
 public:
  CharaterBomb() : CharacterBase(CT_BOMB) {}

  void BombInit();
  void Shoot(Vec2 velocity);
  void ToCatch();
  void BombRelease() { GetNode().SetActive(false); }
  // Until the next launch, which draws its own.
  void SetBombTime(float bombFaceTime, float feverFaceTime);

  // Whether the bomb face will be showing that many seconds from now.
  bool ShowsBombFaceIn(float seconds) const;

  const Sprite* m_BombSprite = nullptr;
  const Sprite* m_AmorFatiSprite = nullptr;

 protected:
  void OnFrame() override;

 private:
  float FaceLength(bool bombFace) const { return bombFace ? m_PerAmorFatiChangeTimeLength : m_PerBombChangeTimeLength; }
  void ChangeBomb();
  void Explode();
  void ShowRenderers(bool shown);

  std::vector<Ref<SpriteRenderer>> m_BombRenderer;
  Ref<RigidBody> m_RigidBody2D;
  std::vector<Ref<ParticleSystem>> m_BombParticle;
  Ref<AudioController> m_BombAudio;
  float m_PerAmorFatiChangeTimeLength = 1;
  float m_PerBombChangeTimeLength = 1;
  float m_PerChangeTime = 0;
  bool m_bIsBomb = true;
  bool m_bIsToCatch = false;
};

}  // namespace skewer
