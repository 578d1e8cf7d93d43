#include "lobby/frame/lobby_panel.h"

#include <algorithm>
#include <filesystem>

#include "framework/back_key/input_manager.h"
#include "framework/game_manager.h"
#include "framework/language/localize.h"
#include "framework/sound/sound_manager.h"
#include "lobby/frame/lobby_sub_popup.h"
#include "lobby/tutorial/tutorial_canvas.h"
#include "platform/preferences.h"
#include "platform/scene.h"
#include "player/records/record_titles.h"
#include "player/storage/local_files.h"
#include "ui/common/notification/notification_popup.h"

namespace skewer {

void UILobbyPanel::OnCreate() {
  const Node& node = GetNode();
  node.FindOnce(m_UILobbyTop);
  node.FindOnce(m_UILobbyMiddle);
  node.FindOnce(m_UILobbyBottom);
  node.FindOnce(m_UILobbyMainPopUp);
  node.FindOnce(m_UILobbySubPopUp);
}

void UILobbyPanel::OnStart() {
  Game().SoundManager().PlayBGMSound("Tavvel_BGM_UI_02");
  Game().InputManager().SetCanOpenExitCanvas(true);
  // Ahead of the other screens' starts, one of which may open a popup.
  m_UILobbySubPopUp->Init();
  TellWhatWasSetAside();
}

namespace {

std::string Joined(const std::vector<std::string>& parts) {
  std::string joined;
  for (const std::string& part : parts) joined += (joined.empty() ? "" : ", ") + part;
  return joined;
}

}  // namespace

// Once, in the first lobby after a saved file was found unreadable: what the player lost sight of, and where it lies.
void UILobbyPanel::TellWhatWasSetAside() {
  std::vector<std::string> titles, folders;
  const auto note = [&](std::string_view table, const std::string& copy) {
    titles.push_back(RecordTitle(table));
    const std::string folder = std::filesystem::path(copy).parent_path().string();
    if (!copy.empty() && std::ranges::find(folders, folder) == folders.end()) folders.push_back(folder);
  };
  for (const local_files::SetAsideFile& file : local_files::TakeSetAside()) note(file.tableName, file.copy);
  if (const std::string copy = Preferences::TakeSetAside(); !copy.empty()) note("preferences", copy);
  if (titles.empty()) return;
  std::ranges::sort(titles);
  titles.erase(std::ranges::unique(titles).begin(), titles.end());
  m_setAsideNotice = Localize("ui_notification_progress_set_aside", Joined(titles), Joined(folders));
}

// The tutorial would hide it, so it waits for the tutorial's end.
void UILobbyPanel::OnFrame() {
  if (m_setAsideNotice.empty() || Scenes::Find<TutorialCanvas>()) return;
  m_UILobbySubPopUp->UILobbyNotificationPopup()
      .ShowNoticePopup(std::exchange(m_setAsideNotice, {}))
      .ShowCloseFunc()
      .ShowNoticeOkFunc();
}

void UILobbyPanel::ChangeBackground() {
  for (Node* background : m_backgroundTR->Children()) {
    background->SetActive(background->SiblingIndex() == Game().GAME_MODE);
  }
}

UILobbyPanel& Lobby() { return *Game().UILobbyPanel(); }

}  // namespace skewer
