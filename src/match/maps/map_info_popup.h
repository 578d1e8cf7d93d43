#pragma once

#include "platform/scene/component.h"

namespace skewer {

class UIMatchMapCard;
namespace ui {
class Button;
}

// Explains a map card, with the first map as its example.
class UIMapInfoPopup final : public Component {
 public:
  void Init();
  void OpenPopup();
  void Setup();
  void OnClickCloseButton();

  // The child "Content/MapButton", and the button on its own node, unless they are set.
  Ref<UIMatchMapCard> m_MatchMapCard;
  Ref<ui::Button> m_CloseButton;

 protected:
  void OnCreate() override { Init(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool m_bIsInit = false;
};

}  // namespace skewer
