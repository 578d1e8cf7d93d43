#pragma once

#include "base/curve.h"
#include "base/math.h"
#include "platform/scene/component.h"

namespace skewer {

// Plays a scale curve each time it is enabled, once or in a loop.
class UIAnimationCurve : public Component {
 public:
  Curve m_animCurve{{0, 1}, {0.35f, 1.25f}, {1, 1}};
  // What is scaled; its own node unless it is set.
  Ref<Node> m_contentsTR;
  float m_animTimeLength = 1;
  bool m_loop = false;
  // At the end of every play.
  Event<> OnAnimationEnd;

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnDisable() override;

  void ShowAt(float seconds);

 private:
  float m_fTime = 0;
  Vec2 m_defaultScale{1};
};

// Also plays on request. That play and the one on enabling each raise OnAnimationEnd.
class UIAnimationCurveScale final : public UIAnimationCurve {
 public:
  void StartAnim() { RestartRoutine(IEScaleAnim(), "IEScaleAnim"); }

 private:
  Routine IEScaleAnim();
};

// An endless pulse.
class UILoopScaleCtrl final : public Component {
 public:
  void InitCtrl();
  void StartLoopScale() { SetPulsing(true); }
  void EndLoopScale() { SetPulsing(false); }
  // Back to the target's own scale and the start of a cycle.
  void ReleaseLoopScale();

  Curve m_AnimationCurve{{0, 1}, {0.5f, 1.08f}, {1, 1}};
  // What is scaled; its own node unless it is set.
  Ref<Node> m_TargetRect;
  float m_fOnceCycleTimeLength = 1.5f;

 protected:
  void OnStart() override { InitCtrl(); }
  void OnFrame() override;

 private:
  void SetPulsing(bool pulsing);

  float m_fCurOnceCycleTime = 0;
  Vec2 m_OriginScale{1};
  bool m_bInitailized = false;
};

}  // namespace skewer
