/*
 * Drives skeletons by clip name: one class dances and tints a hidden food, the other switches
 * clips on a single skeleton.
 */
#include "gameplay/dormant/skeleton_animators.h"

#include "gameplay/hud/random_dance.h"
#include "platform/skeleton.h"

namespace skewer {

// The first skeleton's clips stand for all of them, so there must be at least one.
void RigelAnimator::InitRigelAnimator() { m_strAniClipNames = m_SkeletonAnimation.at(0)->AnimationNames(); }

void RigelAnimator::SetHiddenFood(const std::string& skinName) {
  for (const auto& skeleton : m_SkeletonAnimation) {
    PlayRandomDance(*skeleton, m_strAniClipNames);
    skeleton->tint = m_LockColor;
    skeleton->SetSkin(skinName);
  }
}

void RigelAnimator::SetUnLockHiddenFood() {
  for (const auto& skeleton : m_SkeletonAnimation) skeleton->tint = m_UnLockColor;
}

void AnimatorController::ChangeAniClip(std::string_view name) {
  GetNode().FindOnce(skeletonAnimations).SetAnimation(0, name, m_loop);
}

void AnimatorController::Play(std::string_view name, bool loop) {
  // This must be set first, as ChangeAniClip reads it.
  m_loop = loop;
  ChangeAniClip(name);
}

}  // namespace skewer
