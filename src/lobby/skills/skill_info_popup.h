#pragma once

#include "lobby/frame/closable_popup.h"
#include "platform/ui/button.h"

namespace skewer {

// Explains what skills are for and how to equip them.
class UISkillInfoPopup final : public ClosablePopup {
 public:
  UISkillInfoPopup() : ClosablePopup("SkillInfoPopup", 2) {}

  void ClosePopup() { Close(); }

  Ref<ui::Button> closeButton;

 protected:
  void OnCreate() override { closeButton->onClick.Subscribe(this, &UISkillInfoPopup::ClosePopup); }
};

}  // namespace skewer
