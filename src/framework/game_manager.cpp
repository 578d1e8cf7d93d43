/*
 * Gives the game one lasting object through which to reach the other managers, and handles
 * startup, pause, language, restart and quitting. OnCreate starts the tables before the user data
 * that depends on them, and Restart_APP releases the two the other way round. The accessors look a
 * manager up through this node, by the type of the member passed in.
 */
#include "framework/game_manager.h"

#include "base/log.h"
#include "data/data_manager.h"
#include "framework/back_key/input_manager.h"
#include "framework/language/language_manager.h"
#include "framework/language/localize.h"
#include "framework/loading/loading_scene_ctrl.h"
#include "framework/resources_manager.h"
#include "framework/sound/bgm_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/time_manager.h"
#include "lobby/frame/lobby_panel.h"
#include "match/result/result_canvas.h"
#include "platform/application.h"
#include "player/user_manager.h"
#include "services/ads/ads_manager.h"
#include "services/backend/back_end_manager.h"
#include "services/notification/ui_server_notification_canvas.h"
#include "services/sharing/share_port_manager.h"
#include "services/title/ui_title_panel.h"

namespace skewer {
namespace {

constexpr int kFramesPerSecond = 60;

constexpr GAME_LANGUEGE kLanguages[] = {KOR,    ENG,     JAP,     CHI_SIMPLE, CHI_TRANDIONAL, SPAIN,    ITALIA,
                                        RUSSIA, GERMANY, VIETNAM, THAILAND,   PORTUGAL,       INDONESIA};

}  // namespace

DataManager& GameManager::DataManager() { return GetNode().FindOnce(m_DataManager); }
UserManager& GameManager::UserManager() { return GetNode().FindOnce(m_UserManager); }
TimeManager& GameManager::TimeManager() { return GetNode().FindOnce(_TimeManager); }
InputManager& GameManager::InputManager() { return GetNode().FindOnce(m_InputManager); }
SoundManager& GameManager::SoundManager() { return GetNode().FindOnce(m_soundManager); }
ResourcesManager& GameManager::ResourceManager() { return GetNode().FindOnce(_ResourcesManager); }
BGMManager& GameManager::BGM() { return GetNode().FindOnce(_bgmManager); }
AdsManager& GameManager::Ads() { return GetNode().FindOnce(m_AdsManager); }
SharePortManager& GameManager::SharePort() { return GetNode().FindOnce(sharePort); }
BackEndManager& GameManager::BackEndManager() { return GetNode().FindOnce(backEndManger); }

UIServerNotificationCanvas& GameManager::UIServerNotificationCanvas() {
  return GetNode().FindOnce(m_UIServerNotificationCanvas);
}

Ref<UITitlePanel> GameManager::UITitlePanel() { return Scenes::FindOnce(m_uiTitlePanel); }

// Searches again on each call while no panel is held, and gives an empty reference if the path is
// not there. Inside the class the name UILobbyPanel means this method, hence the skewer:: before
// the type.
Ref<UILobbyPanel> GameManager::UILobbyPanel() {
  if (m_uiLobbyPanel) return m_uiLobbyPanel;
  if (const auto node = Scenes::FindNode("Main Canvas/UILobbyPanel"))
    m_uiLobbyPanel = node->Find<skewer::UILobbyPanel>();
  return m_uiLobbyPanel;
}

void GameManager::OnCreate() {
  // The first instance wins. A later one has to leave here, before it initialises the managers a
  // second time.
  if (m_Instance) {
    GetNode().Destroy();
    return;
  }
  m_Instance = this;
  Ads().Init();
  // The records' defaults come from the tables.
  DataManager().Init();
  GAME_MODE = GM_SINGLE;
  UserManager().Init();
  Application::SetTargetFrameRate(kFramesPerSecond);
  Application::KeepScreenAwake(true);
  SoundManager().Init();
  ChangeLanguege(LanguageManager::PreferredLanguage());
  UIServerNotificationCanvas().ClosePopUp();
  CurMatchMapData = nullptr;
  GetNode().KeepAcrossLoads();
}

// Returns false only when eType is the current language already. A value outside kLanguages sets
// ENG and still returns true.
bool GameManager::ChangeLanguege(GAME_LANGUEGE eType) {
  if (eType == eLanguege) return false;
  eLanguege = std::ranges::count(kLanguages, eType) > 0 ? eType : ENG;
  return true;
}

void GameManager::SetPause(bool bPause) {
  m_bIsPause = bPause;
  Time::SetScale(bPause ? 0 : 1);
  bPause ? BGM().PauseBGM() : BGM().ContinueBGM();
}

// Only offers the restart: Restart_APP is handed to the popup as its OK action and does not run
// here.
void GameManager::ShowRestartPopup(std::string_view textKey) {
  const Completion<> restart(this, [this] { Restart_APP(); });
  UIServerNotificationCanvas().ShowPopup(Localize(textKey)).ShowOkFunc(restart, "button_reconnect_server");
}

void GameManager::Update_APP() { Application::OpenLink(market_app_url); }

void GameManager::Quit_APP() { Application::Quit(); }

void GameManager::Restart_APP() {
  // Has to come before the releases below, while the user data is still loaded.
  if (const auto result = Scenes::Find<UIResultCanvas>()) result->SettleEarly();
  // The screens that would have undone these go with their scene.
  SetPause(false);
  // InputManager outlives the scene, so a block left on would keep the back key dead after the
  // restart.
  InputManager().SetCantCallBack(false);
  SoundManager().StopLoopEffectSound();
  LoadingSceneCtrl::LoadScene_DoNotLoadLoading("TitleScene", LoadSceneMode::Single);
  // Without backend data the managers keep what they have loaded, and only the scene starts
  // afresh.
  if (!m_bIsUseBackendData) return;
  UserManager().Release();
  BackEndManager().Release();
  DataManager().Release();
}

// A mobile system may end an app in the background without a quit event, so the save cannot wait
// for OnQuit. Coming back to the foreground does nothing here.
void GameManager::OnBackground(bool inBackground) {
  if (inBackground) UserManager().SaveAllDataByAsync();
}

void GameManager::OnQuit() { UserManager().SaveAllDataByAsync(); }

}  // namespace skewer
