#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene.h"

namespace skewer {

class Skeleton;

// Shows skeletons as a hidden food: dancing in the dark until it is unlocked.
class RigelAnimator : public Component {
 public:
  std::vector<Ref<Skeleton>> m_SkeletonAnimation;
  Color m_LockColor{0, 0, 0, 0.8f};
  Color m_UnLockColor = Color::White();

  // Must come before SetHiddenFood.
  void InitRigelAnimator();
  void SetHiddenFood(const std::string& skinName);
  void SetUnLockHiddenFood();

 private:
  std::vector<std::string> m_strAniClipNames;
};

// Switches the skeleton below it between two turns, which loop, and a hit, which does not.
class AnimatorController : public Component {
 public:
  std::string strRightRotationAniClip;
  std::string strLeftRotationAniClip;
  std::string strHitAniClip;

  // It loops if the last turn or hit did.
  void ChangeAniClip(std::string_view name);
  void RightRotaionAni() { Play(strRightRotationAniClip, true); }
  void LeftRotaionAni() { Play(strLeftRotationAniClip, true); }
  void DamageAni() { Play(strHitAniClip, false); }

 private:
  void Play(std::string_view name, bool loop);

  Ref<Skeleton> skeletonAnimations;
  bool m_loop = true;
};

}  // namespace skewer
