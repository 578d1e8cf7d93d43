#pragma once

#include <string_view>

#include "data/game_types.h"
#include "platform/scene.h"

namespace skewer {

class DataManager;
class TimeManager;
class UserManager;

// The one application-wide object. It starts the managers below it and hands them out.
class GameManager final : public Component {
 public:
  static Ref<GameManager> Instance() { return m_Instance; }

  skewer::DataManager& DataManager();
  skewer::UserManager& UserManager();
  skewer::TimeManager& TimeManager();

  // Tells the player that text, with a restart as the only way on.
  void ShowRestartPopup(std::string_view textKey);
  void DuplacateLogin() { ShowRestartPopup("ui_notification_duplicate_login"); }

  bool m_bIsUseBackendData = false;

 protected:
  void OnCreate() override;
  void OnBackground(bool inBackground) override;
  void OnQuit() override;

 private:
  static inline Ref<GameManager> m_Instance;

  Ref<skewer::DataManager> m_DataManager;
  Ref<skewer::UserManager> m_UserManager;
  Ref<skewer::TimeManager> _TimeManager;
};

}  // namespace skewer
