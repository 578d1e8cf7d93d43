/*
 * Loads the rank list for the chosen column, with a spinner until the list reports back. Showing
 * the popup and switching a tab on both end in Setup.
 */
#include "lobby/main_popups/ranking_main_popup.h"

#include "platform/ui.h"
#include "store/ranking/rank_list.h"

namespace skewer {

void UILobbyMainPopUpRanking::Init() {
  if (std::exchange(m_bIsInit, true)) return;
  for (int i = 0; i < std::ssize(m_toggleMunus); ++i) {
    m_toggleMunus[i]->onValueChanged.Subscribe(this, [this, i](bool isOn) { OnClickToggleMenu(isOn, i); });
  }
}

void UILobbyMainPopUpRanking::ShowMainPopUp() {
  GetNode().SetActive(true);
  m_rankTR->SetActive(true);
  Setup();
}

void UILobbyMainPopUpRanking::HideMainPopUp() { GetNode().SetActive(false); }

void UILobbyMainPopUpRanking::Setup() {
  Init();
  // Turned on before the list is asked, so that an answer given at once can still turn it off.
  m_loadingTR->SetActive(true);
  // The first column is the default. Later showings keep the column chosen last.
  if (m_curColumn.empty()) m_curColumn = m_columns.front();
  m_uiRankList->Setup(m_curColumn, {this, [this] { m_loadingTR->SetActive(false); }});
}

void UILobbyMainPopUpRanking::OnClickToggleMenu(bool isOn, int toggleIdx) {
  // The tab being switched off is ignored, so one switch does not load twice.
  if (!isOn) return;
  if (toggleIdx < std::ssize(m_columns)) m_curColumn = m_columns[toggleIdx];
  Setup();
}

}  // namespace skewer
