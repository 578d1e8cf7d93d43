/*
 * Animates a control by scaling a node: one component plays a short curve on a click or when a
 * toggle turns on, the other holds a smaller scale while pressed. Both work from the resting scale
 * noted in OnCreate, so repeated effects do not add up.
 */
#include "ui/common/button_effects.h"

#include "framework/sound/sound_manager.h"
#include "platform/scene.h"
#include "platform/ui/button.h"

namespace skewer {

void UIButton::OnCreate() {
  if (auto* button = GetNode().Peek<ui::Button>()) button->onClick.Subscribe(this, &UIButton::OnClickButton);
  if (auto* toggle = GetNode().Peek<ui::Toggle>()) toggle->onValueChanged.Subscribe(this, &UIButton::OnClickToggle);
  if (!m_contentsTR) m_contentsTR = GetNode();
  m_defaultScale = m_contentsTR->Scale();
}

void UIButton::OnDisable() {
  StopAllRoutines();
  // A routine stopped halfway would leave the node at its last scale.
  if (m_contentsTR) m_contentsTR->SetScale(m_defaultScale);
}

void UIButton::OnClickButton() {
  StartButtonAnim();
  PlayClick();
}

void UIButton::OnClickToggle(bool isOn) {
  if (isOn) StartButtonAnim();
}

void UIButton::StartButtonAnim() {
  if (!m_aniCurve.IsEmpty()) StartRoutine(Animate());
}

Routine UIButton::Animate() {
  for (float elapsed = 0; elapsed < m_aniTimeLength;) {
    elapsed += Time::RealDelta();
    // The last step may read past the end: 0.17 + 0.02 = 0.19 seconds of 0.18 is about 1.06. The
    // scale given there is the one that stays.
    m_contentsTR->SetScale(m_defaultScale * m_aniCurve.Evaluate(elapsed / m_aniTimeLength));
    co_await NextFrame();
  }
}

void UIButtonScale::OnCreate() { m_defaultScale = GetNode().Scale(); }

void UIButtonScale::OnPointerDown(const ui::PointerEvent&) {
  const auto* control = GetNode().Peek<ui::Control>();
  bIsPress = control && control->IsInteractable();
  if (bIsPress) GetNode().SetScale(m_defaultScale * m_buttonScale);
}

void UIButtonScale::Release() {
  // Pointer up and disabling both come here; the exchange lets only the first after a press
  // restore the scale.
  if (std::exchange(bIsPress, false)) GetNode().SetScale(m_defaultScale);
}

}  // namespace skewer
