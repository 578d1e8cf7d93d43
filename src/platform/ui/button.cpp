/*
 * Handles clicks on buttons and toggles and keeps a group's toggles exclusive. Every change of a
 * toggle's state goes through Change, which switches off the others before it shows the new state
 * and raises the event.
 */
#include "platform/ui/button.h"

#include "platform/scene/node.h"
#include "platform/ui/image.h"

namespace skewer::ui {

void Control::SetInteractable(bool interactable) {
  m_interactable = interactable;
  if (face) face->overrideSprite = interactable ? nullptr : disabledSprite;
}

void Button::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) onClick.Raise();
}

void Toggle::SetGroup(ToggleGroup& group) {
  if (m_group) std::erase(m_group->m_toggles, Ref(*this));
  m_group = group;
  group.m_toggles.emplace_back(this);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (!IsInteractable()) return;
  if (m_on && m_group && !m_group->allowSwitchOff) {
    onValueChanged.Raise(true);
  } else {
    SetOn(!m_on);
  }
}

void Toggle::Change(bool on, bool notify) {
  if (m_on == on) return;
  m_on = on;
  if (on && m_group) {
    // Walks a copy, because handlers raised by the other toggles may add to the group's list or
    // remove from it.
    for (const Ref<Toggle>& other : std::vector(m_group->m_toggles)) {
      if (other && other != this) other->Change(false, notify);
    }
  }
  ShowState();
  if (notify) onValueChanged.Raise(on);
}

void Toggle::ShowState() {
  if (onGraphic) onGraphic->SetActive(m_on);
  if (offGraphic) offGraphic->SetActive(!m_on);
}

}  // namespace skewer::ui
