#include "framework/game_manager.h"

#include "base/log.h"
#include "data/data_manager.h"
#include "framework/time_manager.h"
#include "player/user_manager.h"

namespace skewer {

DataManager& GameManager::DataManager() { return GetNode().FindOnce(m_DataManager); }
UserManager& GameManager::UserManager() { return GetNode().FindOnce(m_UserManager); }
TimeManager& GameManager::TimeManager() { return GetNode().FindOnce(_TimeManager); }

void GameManager::ShowRestartPopup(std::string_view textKey) { log::Warning("{}", textKey); }

void GameManager::OnCreate() {
  m_Instance = this;
  DataManager().Init();
  UserManager().Init();
}

void GameManager::OnBackground(bool inBackground) {
  if (inBackground) UserManager().SaveAllDataByAsync();
}

void GameManager::OnQuit() { UserManager().SaveAllDataByAsync(); }

}  // namespace skewer
