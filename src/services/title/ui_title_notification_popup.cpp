/*
 * Shows a message with the buttons that the caller offers, and closes after running the chosen
 * button's action.
 */
#include "services/title/ui_title_notification_popup.h"

#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace skewer {

void UITitleNotificationPopup::OnCreate() {
  m_OkBtn->onClick.Subscribe(this, [this] { Choose(OnOkFunc); });
  m_CancleBtn->onClick.Subscribe(this, [this] { Choose(OnCancleFunc); });
  m_CloseButton->onClick.Subscribe(this, [this] { Choose(OnCloseFunc); });
}

UITitleNotificationPopup& UITitleNotificationPopup::ShowPopup(std::string text) {
  GetNode().SetActive(true);
  m_NotificationText->text = std::move(text);
  // Starts from no buttons and no actions, so nothing offered for an earlier message carries over
  // to this one.
  ReleaseBtns();
  ReleseFunc();
  return *this;
}

void UITitleNotificationPopup::ReleaseBtns() {
  for (const auto& button : {m_OkBtn, m_CancleBtn, m_CloseButton}) button->GetNode().SetActive(false);
}

UITitleNotificationPopup& UITitleNotificationPopup::Offer(ui::Button& button, Completion<>& slot, Completion<> func) {
  slot = std::move(func);
  button.GetNode().SetActive(true);
  return *this;
}

void UITitleNotificationPopup::Choose(const Completion<>& func) {
  // `func` refers to the slot itself, so it has to run before ReleseFunc empties it. A message
  // shown by the action would be closed by the lines below.
  func();
  ReleseFunc();
  ReleaseBtns();
  ClosePopUp();
}

}  // namespace skewer
