#pragma once

#include <string_view>
#include <vector>

#include "base/curve.h"
#include "base/math.h"
#include "platform/scene/component.h"

namespace skewer {

// One flying icon, on a node with an image. It swells in place, flies to its target and hides.
class UIGoodsMoveEffect final : public Component {
 public:
  // The target is followed while it moves.
  void SetDestination(Vec2 startPos, Node& dest, float delay, std::string_view iconName);
  void TestSetDestination(Vec2 startPos, Node& dest, float delay, std::string_view iconName) {
    SetDestination(startPos, dest, delay, iconName);
  }
  void SetStopGoodsMove();

  bool m_bCanUse = true;
  float m_fDestinationLength = 10;
  // Both run from 0 to 1: the scale over the wait, and the way covered over the flight.
  Curve m_AnimationScaleCurve{{0, 0}, {0.25f, 1.25f}, {0.5f, 1}, {1, 1}};
  Curve m_AnimationCurve{{0, 0}, {0.3f, 0.06f}, {0.7f, 0.45f}, {1, 1}};

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  void Fly();

  bool m_bStartDelay = false;
  float m_fDelayLength = 0;
  float m_fCurDelayLength = 0;
  float m_fCurDestinationLength = 0;
  Ref<Node> m_TargetRect;
  Vec2 m_StartPos{0};
};

// Sends currency icons to a counter, one after another. Its children are the pool.
class UIFlyGoodsPanel final : public Component {
 public:
  // From around `start`, or around the panel itself for null. Only idle icons are launched.
  void SetGoodsFly(const Node* start, Node& end, std::string_view iconName);
  void SetGoodsFlyStop();
  // For trying the effect out, towards `m_TargetRect`.
  void TestFly();

  Ref<Node> m_TargetRect;
  float m_fPerDealyTime = 0.15f;
  int m_OnceCount = 10;
  // The radius of the spread around the start.
  float m_fRangeMultiply = 1;

 private:
  void Launch(Vec2 origin, float spread, Node& end, std::string_view iconName);
  const std::vector<Ref<UIGoodsMoveEffect>>& Pool();

  std::vector<Ref<UIGoodsMoveEffect>> m_EffectListTR;
};

}  // namespace skewer
