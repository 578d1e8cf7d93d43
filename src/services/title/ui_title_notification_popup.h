/*
 * Declares the title screen's message popup, which is filled by chained calls. ShowPopup resets
 * it, and each further call stores an action and reveals its button. A button press runs the
 * stored action and puts everything away.
 */
#pragma once

#include <string>

#include "platform/scene.h"

namespace skewer {

namespace ui {
class Button;
class Label;
}  // namespace ui

// The title screen's own messages: ShowPopup(text).ShowOkFunc(action).ShowCancleFunc(). Every button closes it.
class UITitleNotificationPopup final : public Component {
 public:
  UITitleNotificationPopup& ShowPopup(std::string text);
  // Without an argument the button still appears, and its action is an empty Completion, which has
  // to be callable as a no-op.
  UITitleNotificationPopup& ShowOkFunc(Completion<> func = {}) { return Offer(*m_OkBtn, OnOkFunc, func); }
  UITitleNotificationPopup& ShowCancleFunc(Completion<> func = {}) { return Offer(*m_CancleBtn, OnCancleFunc, func); }
  UITitleNotificationPopup& ShowCloseFunc(Completion<> func = {}) { return Offer(*m_CloseButton, OnCloseFunc, func); }
  void ClosePopUp() { GetNode().SetActive(false); }
  void ReleaseBtns();
  void ReleseFunc() { OnOkFunc = OnCancleFunc = OnCloseFunc = nullptr; }

  Ref<ui::Label> m_NotificationText;
  Ref<ui::Button> m_OkBtn;
  Ref<ui::Button> m_CancleBtn;
  Ref<ui::Button> m_CloseButton;

 protected:
  void OnCreate() override;

 private:
  UITitleNotificationPopup& Offer(ui::Button& button, Completion<>& slot, Completion<> func);
  void Choose(const Completion<>& func);

  // Hold an action only from the offer until a choice or the next ShowPopup.
  Completion<> OnOkFunc;
  Completion<> OnCancleFunc;
  Completion<> OnCloseFunc;
};

}  // namespace skewer
