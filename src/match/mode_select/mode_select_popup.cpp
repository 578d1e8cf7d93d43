/*
 * Switches the Play screen between the mode cards and the maps, and answers its buttons. A tapped
 * mode is stored in the GameManager before anything else acts on it; the single mode then starts
 * at once, while a match mode leads to the maps. Both ways of showing the screen set it up first,
 * so they may run before OnCreate.
 */
#include "match/mode_select/mode_select_popup.h"

#include "framework/game_manager.h"
#include "framework/sound/sound_manager.h"
#include "lobby/frame/lobby_panel.h"
#include "match/maps/map_carousel.h"
#include "match/maps/map_info_popup.h"
#include "match/matchmaking/lobby_network.h"
#include "platform/ui/button.h"
#include "store/ad_ladder/reward_ad_popup.h"
#include "store/attendance/attendance_popup.h"

namespace skewer {

void UIGameModeSelectPopup::InitMainPopUp() {
  // The panel found below doubles as the mark that setup is done. Without this check a second call
  // would subscribe the buttons again.
  if (m_UIGameModeSubSelectPanel) return;
  for (int i = 0; i < std::ssize(m_MainModeSelectBtn); ++i) {
    // The index is captured by value, so each button keeps its own.
    m_MainModeSelectBtn[i]->onClick.Subscribe(this, [this, i] { OnClickSelectMode(i); });
  }
  m_UIGameModeSubSelectPanel = GetNode().FindBelow<UIGameModeSubSelectPanel>(Search::All);
  m_UIGameModeSubSelectPanel->InitPanel();
  m_RewardAdBtn->onClick.Subscribe(this, &UIGameModeSelectPopup::OnClickRewardAd);
  m_AttendanceBtn->onClick.Subscribe(this, &UIGameModeSelectPopup::OnClickAttendance);
  m_MapInfoButton->onClick.Subscribe(this, &UIGameModeSelectPopup::OnClickMapInfo);
}

void UIGameModeSelectPopup::OnStart() {
  // If a match mode is already set when the screen starts, it opens on the maps instead of the
  // cards.
  if (Game().GAME_MODE != GM_SINGLE && m_GameMainModeSelectTR->IsActive()) ShowSubSelectModePanel();
}

void UIGameModeSelectPopup::ShowMainPopUp() {
  InitMainPopUp();
  GetNode().SetActive(true);
  m_GameMainModeSelectTR->SetActive(true);
  m_UIGameModeSubSelectPanel->HidePanel();
}

void UIGameModeSelectPopup::HideMainPopUp() { GetNode().SetActive(false); }

void UIGameModeSelectPopup::ShowSubSelectModePanel() {
  InitMainPopUp();
  GetNode().SetActive(true);
  m_GameMainModeSelectTR->SetActive(false);
  m_UIGameModeSubSelectPanel->ShowPanel();
}

void UIGameModeSelectPopup::OnClickSelectMode(int idx) {
  PlayClick();
  // The cast holds only while the buttons stand in the order of GAME_MODE.
  Game().GAME_MODE = static_cast<GAME_MODE>(idx);
  if (idx == GM_SINGLE) {
    Lobby().LobbyNetwork().GameStart();
  } else {
    ShowSubSelectModePanel();
  }
  Lobby().ChangeBackground();
}

void UIGameModeSelectPopup::OnClickRewardAd() {
  PlayClick();
  LobbyPopups().UIRewardADPopup().OpenPopup();
}

void UIGameModeSelectPopup::OnClickAttendance() {
  PlayClick();
  LobbyPopups().AttendanceCheckPopup().OpenPopup();
}

void UIGameModeSelectPopup::OnClickMapInfo() {
  PlayClick();
  LobbyPopups().MapInfoPopup().OpenPopup();
}

}  // namespace skewer
