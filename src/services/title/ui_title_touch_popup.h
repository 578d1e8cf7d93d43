#pragma once

#include "platform/scene.h"

namespace skewer {

namespace ui {
class Button;
}

// The blinking "touch to start". A tap anywhere leaves for the lobby.
class UITitleTouchPopup final : public Component {
 public:
  void OnClickTouchButton();

  Ref<ui::Button> m_touchButton;
  // Fades with its outline and shadow.
  Ref<Node> m_touchText;

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  float m_fAlpha = 1;
  int m_dir = -1;
};

}  // namespace skewer
