#include "lobby/main_popups/ranking_main_popup.h"

#include "framework/game_manager.h"
#include "platform/ui.h"

namespace skewer {

void UILobbyMainPopUpRanking::Init() {
  if (std::exchange(m_bIsInit, true)) return;
  for (int i = 0; i < std::ssize(m_toggleMunus); ++i) {
    m_toggleMunus[i]->onValueChanged.Subscribe(this, [this, i](bool isOn) { OnClickToggleMenu(isOn, i); });
  }
}

void UILobbyMainPopUpRanking::ShowMainPopUp() {
  GetNode().SetActive(true);
  m_loadingTR->SetActive(true);
  m_rankTR->SetActive(true);
  if (!Game().m_bIsUseBackendData) return;
  // LINK(rewards): while BackEndRanking's BackEndRankList is empty, SetupRTRankList({this, Setup}) instead.
  Setup();
}

void UILobbyMainPopUpRanking::HideMainPopUp() { GetNode().SetActive(false); }

void UILobbyMainPopUpRanking::Setup() {
  Init();
  m_loadingTR->SetActive(true);
  if (!Game().m_bIsUseBackendData) return;
  if (m_curColumn.empty()) m_curColumn = m_columns.front();
  // LINK(rewards): m_uiRankList->Setup(m_curColumn, {this, [this] { m_loadingTR->SetActive(false); }});
}

void UILobbyMainPopUpRanking::OnClickToggleMenu(bool isOn, int toggleIdx) {
  if (!isOn) return;
  if (toggleIdx < std::ssize(m_columns)) m_curColumn = m_columns[toggleIdx];
  Setup();
}

}  // namespace skewer
