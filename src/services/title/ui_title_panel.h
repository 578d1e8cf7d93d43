#pragma once

#include <string>
#include <string_view>

#include "platform/scene.h"

namespace skewer {

class UITitleEmailLoginPopup;
class UITitleLoginPopup;
class UITitleNotificationPopup;
class UITitleTouchPopup;
namespace ui {
class Label;
}

// The title screen: the start-up checks, the sign-in with the device's token or else the choice of another, and at
// last "touch to start". Without the backend there is only that last step.
class UITitlePanel final : public Component {
 public:
  void HandleBackEndInitailzed(bool result, const std::string& text);
  void HandleBackEndServerStatus(bool result, const std::string& text);
  void HandleBackEndServerVersion(bool result, const std::string& text);
  void HandleBackEndServerTime(bool result, const std::string& text);
  // Puts the ways of signing in away.
  void ShowTouchToStart();

  // Hooks for buttons and set-up that the screen does not have at present.
  void Setup() {}
  void OnClickExit() {}
  void OnClickUpdate();

  Ref<UITitleLoginPopup> m_UITitleLoginPopup;
  Ref<UITitleTouchPopup> m_UITitleTouchPopup;
  Ref<UITitleEmailLoginPopup> m_UITitleEmailLoginPopup;
  Ref<UITitleNotificationPopup> m_UITitleNotificationPopup;
  Ref<ui::Label> m_VersionText;
  Ref<ui::Label> m_StatusText;
  std::string m_strAndroidAppUrl;

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  void StartChecks();
  void ShowStatus(std::string_view key);
};

}  // namespace skewer
