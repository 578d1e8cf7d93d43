/*
 * Scales a node by a curve times the scale it had at first, so that a node laid out at another
 * size than 1 keeps its proportion. One kind plays on enabling or through a routine, the other
 * repeats for as long as it is enabled.
 */
#include "ui/common/scale_animations.h"

#include "platform/scene.h"

namespace skewer {

void UIAnimationCurve::OnCreate() {
  if (!m_contentsTR) m_contentsTR = GetNode();
  m_defaultScale = m_contentsTR->Scale();
}

void UIAnimationCurve::OnFrame() {
  if (m_fTime >= m_animTimeLength) return;
  m_fTime += Time::Scale() * Time::Delta();
  ShowAt(m_fTime);
  if (m_fTime < m_animTimeLength) return;
  // A single play parks the time at the end, so the first check skips later frames until OnDisable
  // resets it.
  m_fTime = m_loop ? 0 : m_animTimeLength;
  OnAnimationEnd.Raise();
}

void UIAnimationCurve::OnDisable() {
  m_fTime = 0;
  GetNode().SetScale(m_defaultScale);
}

void UIAnimationCurve::ShowAt(float seconds) {
  // The curve's keys are shares of the length: with 2 seconds, the key at 0.35 comes at 0.7.
  m_contentsTR->SetScale(m_defaultScale * m_animCurve.Evaluate(seconds / m_animTimeLength));
}

Routine UIAnimationCurveScale::IEScaleAnim() {
  // An owner may ask in its own creation step, which comes before this component's.
  if (!IsRunning()) co_await NextFrame();
  for (float elapsed = 0; elapsed < m_animTimeLength;) {
    elapsed += Time::Delta();
    ShowAt(elapsed);
    co_await NextFrame();
  }
  OnAnimationEnd.Raise();
}

void UILoopScaleCtrl::InitCtrl() {
  // Read once, because a later reading in mid-pulse would take a swollen scale for the original.
  if (std::exchange(m_bInitailized, true)) return;
  if (!m_TargetRect) m_TargetRect = GetNode();
  m_OriginScale = m_TargetRect->Scale();
}

void UILoopScaleCtrl::SetPulsing(bool pulsing) {
  SetEnabled(pulsing);
  ReleaseLoopScale();
}

void UILoopScaleCtrl::ReleaseLoopScale() {
  InitCtrl();
  m_TargetRect->SetScale(m_OriginScale);
  m_fCurOnceCycleTime = 0;
}

void UILoopScaleCtrl::OnFrame() {
  m_TargetRect->SetScale(m_OriginScale * m_AnimationCurve.Evaluate(m_fCurOnceCycleTime / m_fOnceCycleTimeLength));
  m_fCurOnceCycleTime += Time::Delta();
  if (m_fCurOnceCycleTime >= m_fOnceCycleTimeLength) m_fCurOnceCycleTime = 0;
}

}  // namespace skewer
