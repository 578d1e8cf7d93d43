#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace skewer {

class Animator;
class AudioController;
class ParticleSystem;
class Skeleton;

// The box draw, acted by the skeletons below it. The animator on its node has the states "DrawingMotionIDLE",
// "UniqueItemDrawing" and "NormalItemDrawing", and the last two end by calling EndAnimation.
class StageDrawing final : public Component {
 public:
  void StageDrawingInit();
  // The characters stand frozen at the start of their dance. `isUnique` decides ShowStageDrawingMotion.
  void ShowStageDrawingIdleMotion(bool isUnique);
  void ShowStageDrawingMotion();
  void ShowUniqueDrawingMotion() { Play("UniqueItemDrawing", 1); }
  void ShowNormalDrawingMotion() { Play("NormalItemDrawing", 1); }
  // Blurs the game's camera, for the prize to be shown over it.
  void EndAnimation();

 private:
  void Play(std::string_view state, float danceSpeed);

  Ref<Animator> m_Animator;
  std::vector<Ref<Skeleton>> skeletonAnimations;
  bool m_bCheckUnique = false;
};

// A backdrop with a rain of food, which is the third child of its first child, and a box draw.
class LobbyStage final : public Component {
 public:
  void LobbyStageInit();
  StageDrawing& Drawing();
  void ActiveRainParticle();
  void InActiveRainParticle();
  void DrawingSoundEffectPlay();

 private:
  Ref<StageDrawing> m_StageDrawing;
  Ref<ParticleSystem> m_FoodRainParticel;
  Ref<AudioController> audioController;
};

}  // namespace skewer
