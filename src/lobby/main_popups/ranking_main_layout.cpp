/*
 * Builds the rankings popup, with the rank list, a row of tabs and a loading spinner, and links
 * them to its component. The tabs share the list's parent, and the spinner sits inside the list's
 * own content.
 */
#include "lobby/main_popups/ranking_main_layout.h"

#include "lobby/main_popups/ranking_main_popup.h"
#include "store/ranking/rank_list.h"
#include "store/ranking/rank_list_layout.h"
#include "ui/common/widgets.h"

namespace skewer {
namespace {

constexpr float kTabHeight = 58;

}  // namespace

ui::Builder BuildRankingMainPopup(ui::Builder parent) {
  const auto popup = parent.Child("RankingPopup");
  auto& ranking = popup.Add<UILobbyMainPopUpRanking>();
  const auto rank = popup.Child("Rank", ui::Fill({40, 2, 40, theme::kGap}));
  ranking.m_rankTR = rank;
  const auto list = BuildRankList(rank, kTabHeight);
  ranking.m_uiRankList = list;

  const auto tabs = widgets::TabRow(rank, "Boards", ui::At(ui::kTopLeft, {kPodiumWidth, kTabHeight}));
  // The order must match m_columns in the component, which picks the column by the tab's index:
  // the second tab loads "maxScore".
  ranking.m_toggleMunus = {widgets::Tab(tabs, "VictoryTab", "ui_rank_victories"),
                           widgets::Tab(tabs, "ScoreTab", "name_score"), widgets::Tab(tabs, "ComboTab", "name_combo")};

  ranking.m_loadingTR = widgets::Spinner(list["Content/Neighbourhood"], "RankLoading");
  return popup;
}

}  // namespace skewer
