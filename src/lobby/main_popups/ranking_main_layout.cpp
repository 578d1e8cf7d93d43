#include "lobby/main_popups/ranking_main_layout.h"

#include "lobby/main_popups/ranking_main_popup.h"
#include "ui/common/widgets.h"

namespace skewer {

ui::Builder BuildRankingMainPopup(ui::Builder parent) {
  const auto popup = parent.Child("RankingPopup");
  auto& ranking = popup.Add<UILobbyMainPopUpRanking>();
  // LINK(rewards): the three tabs (m_toggleMunus) and the list (m_uiRankList); without the backend the indicator
  // stays, so let it say why. This file is yours.
  ranking.m_rankTR = popup.Child("Rank");
  ranking.m_loadingTR = widgets::Spinner(popup, "Loading");
  return popup;
}

}  // namespace skewer
