#pragma once

#include <string_view>
#include <vector>

#include "framework/manager.h"
#include "platform/scene.h"

namespace skewer {

class Animator;
class BlackHall;
class Fuel;
class ParticleSystem;
class Renderer;
class SpriteRenderer;
struct GasItemData;
struct GasLevelPerData;
struct Sprite;
struct StickItemData;

// A field's background in its three looks (normal, the multiple event's rain, the fever's whirl), and its gas item.
class StageBackGroundEffect : public Component, public IManager {
 public:
  Ref<Node> normalBackPerent;
  Ref<SpriteRenderer> m_BackGroundRenderer;
  // The single-player pictures; each fever moves on to the next.
  std::vector<const Sprite*> m_ListBGTex;
  Ref<SpriteRenderer> m_StickSpriteRenderer;
  Ref<Node> m_FallBackGround;

  Ref<Node> multiPleBackPerent;
  Ref<ParticleSystem> m_MultiPleParticle;
  Ref<ParticleSystem> m_MultiPleParticleRainFront;
  Ref<ParticleSystem> m_MultiPleParticleRainBack;
  std::vector<Ref<Renderer>> RainPaticleRenderers;

  Ref<Node> AmorFatiBackPerent;
  Ref<Node> AmorFatiBackGround;
  float AmorFatiRotationSpeed = 100;
  Ref<BlackHall> blackHall;
  Ref<Animator> m_AmorFatiAni;
  Ref<Node> m_AmorFatiFadeInOutTR;
  Ref<Node> m_AmorFatiBGTR;
  Vec2 m_deffalutAmorFatiBackGroundScale{1};
  Ref<ParticleSystem> m_AmorFatiFirstParticle;
  Ref<ParticleSystem> m_AmorFatiSecondParticle;

  void ManagerInit() override;
  void ManagerReset() override;
  // It lives as long as its scene: this throws.
  void ManagerRelease() override;
  void BackGroundUpdate();

  void NextBackGournd();
  void SetBackGroundSprite(std::string_view name);
  void ActiveFallBackGround() { m_FallBackGround->SetActive(true); }
  // A hook for showing the equipped stick in a tutorial.
  void SetTutoStick(const StickItemData* /*infor*/) {}
  // With a level row it also sets the time bonuses of the scene's event and fever.
  void EquipFuel(const GasItemData* item, const GasLevelPerData* _perLevel);

  // Switching it off fades the rain out; the release removes it at once.
  void SetMultiPleBackGround(bool _value);
  void ReleaseMultiPleBackGroundEffect();

  void SetAmorFatiBackGround(bool _value);
  // A food has reached the black hole.
  void PlayAmorFatiEffect();
  void PlayAmorFatiEnd();

 private:
  void ShowStartLook();
  void ShowMultiPleLayer(bool shown);
  void MultipleRainInit() { SetRainAlpha(1); }
  void SetRainAlpha(float alpha);
  Routine FadeOutMultiPleParticle();

  Ref<Fuel> m_FuelItem;
  int m_iCurrentStageSpirteIdx = -1;
};

}  // namespace skewer
