#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/game_types.h"
#include "platform/scene.h"

namespace skewer {

class AdsManager;
class BackEndManager;
class BGMManager;
class DataManager;
class InputManager;
class ResourcesManager;
class SharePortManager;
class SoundManager;
class TimeManager;
class UILobbyPanel;
class UIServerNotificationCanvas;
class UITitlePanel;
class UserManager;
struct MatchMapData;

// The one application-wide object. It comes with the first title scene, starts the managers below it and outlives
// every scene; the copy that a later title scene brings destroys itself.
class GameManager final : public Component {
 public:
  static Ref<GameManager> Instance() { return m_Instance; }

  // The managers below it. Asking for one that is missing throws.
  skewer::DataManager& DataManager();
  skewer::UserManager& UserManager();
  skewer::TimeManager& TimeManager();
  skewer::InputManager& InputManager();
  skewer::SoundManager& SoundManager();
  ResourcesManager& ResourceManager();
  BGMManager& BGM();
  AdsManager& Ads();
  SharePortManager& SharePort();
  skewer::BackEndManager& BackEndManager();
  skewer::UIServerNotificationCanvas& UIServerNotificationCanvas();
  // Empty outside their scenes.
  Ref<skewer::UILobbyPanel> UILobbyPanel();
  Ref<skewer::UITitlePanel> UITitlePanel();

  // The language of pictures and of the per-language components. Texts follow LanguageManager.
  GAME_LANGUEGE LANGUEGE() const { return eLanguege; }
  // False if it is the current one. A code that is none of the game's languages means English.
  bool ChangeLanguege(GAME_LANGUEGE eType);

  bool IsPause() const { return m_bIsPause; }
  // Stops or resumes the game's time. The music plays on.
  void SetPause(bool bPause);
  bool IsBackGround() const { return m_bIsBackGround; }
  void SetIsBackGround(bool inBackground) { m_bIsBackGround = inBackground; }

  // Tells the player that text, with a restart as the only way on.
  void ShowRestartPopup(std::string_view textKey);
  void DuplacateLogin() { ShowRestartPopup("ui_notification_duplicate_login"); }
  void Update_APP();
  void Quit_APP();
  // Back to the title scene. With the backend, the player signs in again and everything is read afresh.
  void Restart_APP();

  skewer::GAME_MODE GAME_MODE = GM_SINGLE;
  // The mode whose map selection the lobby opens when it starts with `m_bReturnSelectMap` set.
  skewer::GAME_MODE PREV_GAME_MODE = GM_SINGLE;
  bool m_bReturnSelectMap = false;
  // From 1.
  int MATCH_MAP_THROWLEVEL = 0;
  int MATCH_MAP_ID = 0;
  std::uint8_t MAX_PLAYER = 2;
  const MatchMapData* CurMatchMapData = nullptr;

  // The player's records live on the backend; otherwise in local files.
  bool m_bIsUseBackendData = false;
  // Where a newer version is to be had.
  std::string market_app_url;

 protected:
  void OnCreate() override;
  void OnBackground(bool inBackground) override;
  void OnQuit() override;

 private:
  static inline Ref<GameManager> m_Instance;

  GAME_LANGUEGE eLanguege = KOR;
  bool m_bIsPause = false;
  bool m_bIsBackGround = false;

  Ref<skewer::DataManager> m_DataManager;
  Ref<skewer::UserManager> m_UserManager;
  Ref<skewer::TimeManager> _TimeManager;
  Ref<skewer::InputManager> m_InputManager;
  Ref<skewer::SoundManager> m_soundManager;
  Ref<ResourcesManager> _ResourcesManager;
  Ref<BGMManager> _bgmManager;
  Ref<AdsManager> m_AdsManager;
  Ref<SharePortManager> sharePort;
  Ref<skewer::BackEndManager> backEndManger;
  Ref<skewer::UIServerNotificationCanvas> m_UIServerNotificationCanvas;
  Ref<skewer::UILobbyPanel> m_uiLobbyPanel;
  Ref<skewer::UITitlePanel> m_uiTitlePanel;
};

// Short for *GameManager::Instance().
inline GameManager& Game() { return *GameManager::Instance(); }

}  // namespace skewer
