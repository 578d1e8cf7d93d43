/*
 * Keeps a toggle's on and off nodes in step with its value and passes each change on through
 * OnValueChanged.
 */
#include "lobby/settings/option_toggle.h"

#include "platform/scene.h"
#include "platform/ui/button.h"

namespace skewer {

void UIOptionToggle::Init() {
  // Setup may run many times, but the handlers are subscribed once.
  if (std::exchange(m_bIsInit, true)) return;
  if (!m_toggle) m_toggle = GetNode().Get<ui::Toggle>();
  m_toggle->onValueChanged.Subscribe(this, &UIOptionToggle::OnClickToggleButton);
  m_toggle->onValueChanged.Subscribe(this, &UIOptionToggle::OnValueChange);
}

void UIOptionToggle::Setup(bool isOn) {
  Init();
  m_toggle->SetOn(isOn);
  // Called directly, so that the look is right even when SetOn brings no change.
  OnClickToggleButton(isOn);
}

void UIOptionToggle::OnClickToggleButton(bool isOn) {
  m_onTR->SetActive(isOn);
  m_offTR->SetActive(!isOn);
}

}  // namespace skewer
