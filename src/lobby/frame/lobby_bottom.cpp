/*
 * Drives the bottom menu: a button that goes on shows its main popup, resets the game mode and
 * changes the background. Each toggle has two listeners, the button's own for click and look, and
 * the menu's for the popup. Taps and the bool overload go through the toggle's event, while the
 * overload with only an index sets the buttons silently and calls Show itself. Red dots are worked
 * out at the start, and the mission dot again whenever a mission is completed.
 */
#include "lobby/frame/lobby_bottom.h"

#include "framework/game_manager.h"
#include "framework/sound/sound_manager.h"
#include "lobby/frame/lobby_panel.h"
#include "match/mode_select/mode_select_popup.h"
#include "platform/ui.h"
#include "player/belongings.h"
#include "player/mission_manager.h"
#include "player/user_manager.h"

namespace skewer {

void LobbyMainBtn::Init() {
  const Node& node = GetNode();
  m_toggle = node.Get<ui::Toggle>();
  m_onText = node.Child("Label_On").Get<ui::Label>();
  m_offText = node.Child("Label_Off").Get<ui::Label>();
  m_LedDot = node.Child("LedDot");
  m_LedDot->SetActive(false);
  m_toggle->onValueChanged.Subscribe(this, &LobbyMainBtn::OnClickToggle);
  // Brings the look into line with the toggle's starting state, for which no event has come.
  OnClickToggle(m_toggle->IsOn());
}

void LobbyMainBtn::OnClickToggle(bool isOn) {
  if (isOn) PlayClick();
  ShowState(isOn);
}

void LobbyMainBtn::TapOnActive(bool isOn) {
  m_toggle->SetOnSilently(isOn);
  ShowState(isOn);
}

void LobbyMainBtn::ShowState(bool isOn) {
  m_TapOnTR->SetActive(isOn);
  m_onText->GetNode().SetActive(isOn);
  m_offText->GetNode().SetActive(!isOn);
}

// Each button is initialised before the menu subscribes, since Init is what finds its m_toggle.
void UILobbyBottom::Init() {
  m_UIMainBtn = GetNode().Child("Menu").FindAllBelow<LobbyMainBtn>();
  for (int i = 0; i < std::ssize(m_UIMainBtn); ++i) {
    m_UIMainBtn[i]->Init();
    m_UIMainBtn[i]->m_toggle->onValueChanged.Subscribe(this, [this, i](bool isOn) { OnClickMainBtn(isOn, i); });
  }
}

void UILobbyBottom::OnEnable() {
  MissionManager::Instance()->OnComplateMission.Subscribe(this, &UILobbyBottom::SetUpRedDotMissionMenuBtn);
}

void UILobbyBottom::OnDisable() {
  // The mission manager may be gone by the time the menu is disabled, so it is checked here though
  // not in OnEnable.
  if (const auto missions = MissionManager::Instance()) missions->OnComplateMission.Unsubscribe(this);
}

void UILobbyBottom::OnStart() {
  m_UILobbyMainPopUp = Lobby().UILobbyMainPopUp();
  // The flag is cleared as it is read, so the return to the maps happens once and the next lobby
  // opens on Play as usual.
  if (std::exchange(Game().m_bReturnSelectMap, false)) {
    OnShowInGamePrevMainPopUp();
  } else {
    OnClickMainBtn(true, LobbyMainButton::Play);
  }
  SetUpRedDotRefrigeratorMenuBtn();
  SetUpRedDotMissionMenuBtn();
}

// Events for a button going off are dropped, so only the one going on shows a popup. Called for a
// button that is already on, it shows that popup afresh.
void UILobbyBottom::OnClickMainBtn(bool isOn, int idx) {
  if (!isOn) return;
  ui::Toggle& toggle = *m_UIMainBtn.at(idx)->m_toggle;
  // Switching it on comes back here through its event.
  toggle.IsOn() ? Show(idx) : toggle.SetOn(true);
}

void UILobbyBottom::OnClickMainBtn(int idx) {
  for (int i = 0; i < std::ssize(m_UIMainBtn); ++i) m_UIMainBtn[i]->TapOnActive(i == idx);
  Show(idx);
}

void UILobbyBottom::Show(int idx) {
  m_UILobbyMainPopUp->ShowMainPopUp(idx);
  // The mode is set before the background, because ChangeBackground picks the picture by
  // GAME_MODE.
  Game().GAME_MODE = GM_SINGLE;
  Lobby().ChangeBackground();
}

// Selecting Play runs Show, which sets GM_SINGLE, so the previous mode is put back only afterwards
// and the background chosen a second time. In the other order the mode would be lost.
void UILobbyBottom::OnShowInGamePrevMainPopUp() {
  OnClickMainBtn(true, LobbyMainButton::Play);
  Game().GAME_MODE = Game().PREV_GAME_MODE;
  Lobby().ChangeBackground();
  m_UILobbyMainPopUp->GameModeSelectPopup->ShowSubSelectModePanel();
}

// One unseen item of any of the five types is enough to light the dot.
void UILobbyBottom::SetUpRedDotRefrigeratorMenuBtn() {
  const bool hasNew =
      std::ranges::any_of(std::array{IT_SKILL, IT_STICK, IT_FOOD, IT_ACC, IT_GAS}, belongings::HasUnseen);
  m_UIMainBtn[LobbyMainButton::Refrigerator]->m_LedDot->SetActive(hasNew);
}

void UILobbyBottom::SetUpRedDotMissionMenuBtn() {
  m_UIMainBtn[LobbyMainButton::Mission]->m_LedDot->SetActive(Game().UserManager().m_UserMissionData.HasRewardWaiting());
}

}  // namespace skewer
