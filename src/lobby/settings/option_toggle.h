#pragma once

#include "platform/scene/component.h"

namespace skewer {

namespace ui {
class Toggle;
}

// A switch of the settings.
class UIOptionToggle final : public Component {
 public:
  void Setup(bool isOn);
  // Shows that look.
  void OnClickToggleButton(bool isOn);
  void OnValueChange(bool isOn) { OnValueChanged.Raise(isOn); }

  // The one on its node unless it is set.
  Ref<ui::Toggle> m_toggle;
  Ref<Node> m_onTR;
  Ref<Node> m_offTR;
  Event<bool> OnValueChanged;

 private:
  void Init();

  bool m_bIsInit = false;
};

}  // namespace skewer
