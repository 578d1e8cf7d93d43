#pragma once

#include <string>
#include <string_view>

#include "platform/scene.h"

namespace skewer {

namespace ui {
class Button;
class Label;
}  // namespace ui

// The popup for messages about the server and the connection, over every scene. Its calls chain:
//   ShowPopup(Localize(key)).ShowOkFunc({this, action}, "ui_button_exit");
// A button without an action only closes it, and an empty key stands for the usual caption.
class UIServerNotificationCanvas final : public Component {
 public:
  // Replaces whatever it showed, and has no buttons yet.
  UIServerNotificationCanvas& ShowPopup(std::string text, std::string_view titleKey = {});
  // With `mustSelect` the popup stays open after OK.
  UIServerNotificationCanvas& ShowOkFunc(Completion<> func = {}, std::string_view labelKey = {},
                                         bool mustSelect = false);
  UIServerNotificationCanvas& ShowCancleFunc(Completion<> func = {}, std::string_view labelKey = {});
  // Runs dots behind the message until the popup is closed or shows another.
  void SetWatingNoti();
  // In the lobby, once the tutorial is done, the day's news and attendance follow.
  void ClosePopUp();
  bool IsShown() const { return m_popup->IsActive(); }

  void ReleaseBtns();
  void ReleseFunc();
  void OnClickOk();
  void OnClickCancle();

  Ref<Node> m_popup;
  Ref<Node> m_spinner;
  Ref<ui::Label> m_TitleText;
  Ref<ui::Label> m_NotificationText;
  Ref<ui::Button> m_OkBtn;
  Ref<ui::Button> m_CancleBtn;
  int m_MaxDotCount = 5;
  float m_fDotTimeLength = 0.5f;

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  Routine FadeIn();
  void Dismiss();
  void StopWaiting();

  Completion<> OnOkFunc;
  Completion<> OnCancleFunc;
  bool m_bMustSelectOK = false;
  bool m_bWatingNoti = false;
  std::string waitingTitle;
  int m_curDotCount = 0;
  float m_fCurTimeLength = 0;
};

}  // namespace skewer
