#pragma once

#include <array>
#include <functional>
#include <vector>

#include "platform/scene.h"
#include "platform/ui/image.h"

namespace skewer {

class Animator;

// The reaction to a good catch. Its first child is the face and its second the praise.
class HitEffect_Smile : public Component {
 public:
  static constexpr int kMotionCount = 4;

  // Its parameter "Rand" picks a motion.
  Ref<Animator> hitAnimator;
  float HidTimeLength = 1;
  bool IsUsing = false;

  bool CheckUsing() const { return IsUsing; }
  void On_InitHitEffect_SmilePrefab();
  void On_GameStartHitEffectSmileUI() { IsUsing = false; }
  void HitEffectActive(Vec2 worldPos, Vec2 worldTexturePos, float rotation, const std::array<Color, 3>& faceColor,
                       const Sprite* text);

 private:
  Routine HitEffect();

  Ref<Node> FaceTransform;
  std::vector<Ref<ui::Image>> FaceImgaes;
  Ref<Node> TextTransform;
  std::vector<Ref<ui::Image>> TextImgaes;
};

// The reaction to a miss. The second image under its first child shows the words.
class HitEffect_Sad : public Component {
 public:
  float m_fActiveTime = 0.5f;
  float HidTimeLength = 1;
  float delay = 0.1f;
  bool IsUsing = false;

  bool CheckUsing() const { return IsUsing; }
  void On_InitHitEffect_SadPrefab();
  void On_GameStartHitEffectSadUI() { IsUsing = false; }
  void HitMissEffectActive(Vec2 worldPos, const Sprite* text);
  // A fade for a widget without an animator, which frees it at its end.
  Routine MissTextEffect(Ref<ui::Image> first, Ref<ui::Image> second);

 private:
  void Free();

  Ref<Node> TextTransform;
  std::vector<Ref<ui::Image>> TextImgaes;
  Ref<Animator> m_SadEffectAni;
  Color m_TextColor;
};

// Tells `apply` the seconds since the start, in every frame between `delay` and `length`.
Routine FadeAfter(float delay, float length, std::function<void(float)> apply);

}  // namespace skewer
