#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace skewer {

namespace ui {
class Button;
class Toggle;
}  // namespace ui

// Where the player picks a language.
class UILanguagePopup final : public Component {
 public:
  // Turns on the toggle of the current language. Call it right after showing the popup.
  void Setup();
  void OnClickLanguageToggle(bool isOn, int toggleIdx);
  void OnClickCloseButton();

  // Holds the toggles: Korean, English, Japanese and Russian, in that order.
  Ref<Node> m_contentTR;
  Ref<ui::Button> m_closeButton;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<Ref<ui::Toggle>> m_languageToggles;
};

}  // namespace skewer
