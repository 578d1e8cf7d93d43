#pragma once

#include <array>
#include <functional>
#include <vector>

#include "platform/scene.h"
#include "platform/ui/image.h"

namespace skewer {

class Animator;

// A pooled reaction that shows words over a place in the world.
class HitWidget : public Component {
 public:
  bool IsUsing = false;

  bool CheckUsing() const { return IsUsing; }
  Vec2 WordsAt() const { return m_wordsAt; }

 protected:
  void FindText(int child);
  // Also marks it in use.
  void PlaceWords(Vec2 worldPos);
  void Free();

  std::vector<Ref<ui::Image>> TextImgaes;

 private:
  Ref<Node> TextTransform;
  Vec2 m_wordsAt{0};
};

// The reaction to a good catch. Its first child is the face and its second the praise.
class HitEffect_Smile : public HitWidget {
 public:
  static constexpr int kMotionCount = 4;

  // Its parameter "Rand" picks a motion.
  Ref<Animator> hitAnimator;
  float HidTimeLength = 1;

  void On_InitHitEffect_SmilePrefab();
  void On_GameStartHitEffectSmileUI() { IsUsing = false; }
  void HitEffectActive(Vec2 worldPos, Vec2 worldTexturePos, float rotation, const std::array<Color, 3>& faceColor,
                       const Sprite* text);

 private:
  Ref<Node> FaceTransform;
  std::vector<Ref<ui::Image>> FaceImgaes;
};

// The reaction to a miss. The second image under its first child shows the words.
class HitEffect_Sad : public HitWidget {
 public:
  float m_fActiveTime = 0.5f;
  float HidTimeLength = 1;
  float delay = 0.1f;

  void On_InitHitEffect_SadPrefab();
  void On_GameStartHitEffectSadUI() { IsUsing = false; }
  void HitMissEffectActive(Vec2 worldPos, const Sprite* text);
  // A fade for a widget without an animator, which frees it at its end.
  Routine MissTextEffect(Ref<ui::Image> first, Ref<ui::Image> second);

 private:
  Ref<Animator> m_SadEffectAni;
  Color m_TextColor;
};

// Tells `apply` the seconds since the start, in every frame between `delay` and `length`.
Routine FadeAfter(float delay, float length, std::function<void(float)> apply);

}  // namespace skewer
