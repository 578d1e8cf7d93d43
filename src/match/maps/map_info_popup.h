#pragma once

#include "lobby/frame/closable_popup.h"

namespace skewer {

class UIMatchMapCard;
namespace ui {
class Button;
}

// Explains a map card, with the first map as its example.
class UIMapInfoPopup final : public ClosablePopup {
 public:
  // It shares its back-key name with the event popup, which is never open at the same time.
  UIMapInfoPopup() : ClosablePopup("UIEventMailCouponPopup", 3) {}

  void Init();
  void OpenPopup();
  void Setup();
  void OnClickCloseButton() { Close(); }

  // The child "Content/MapButton", and the button on its own node, unless they are set.
  Ref<UIMatchMapCard> m_MatchMapCard;
  Ref<ui::Button> m_CloseButton;

 protected:
  void OnCreate() override { Init(); }

 private:
  bool m_bIsInit = false;
};

}  // namespace skewer
