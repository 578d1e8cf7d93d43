/*
 * Builds the missions popup: a title, a row of daily mission cards under it and a note for play
 * without the backend. The popup's component gets the row and the note as members, and its Setup
 * later decides which of them show.
 */
#include "lobby/main_popups/mission_main_layout.h"

#include <fmt/core.h>

#include "lobby/main_popups/mission_main_popup.h"
#include "store/missions/mission_card_layout.h"
#include "ui/common/widgets.h"

namespace skewer {
namespace {

constexpr int kCardCount = 4;
constexpr float kTitleHeight = 58;

}  // namespace

ui::Builder BuildMissionMainPopup(ui::Builder parent) {
  const auto popup = parent.Child("MissionPopup");
  auto& missions = popup.Add<UILobbyMainPopUpMission>();
  widgets::Text(popup, "Title", "ui_mission_title", theme::kTitle.OneLine(), ui::Band(ui::kTop, kTitleHeight));

  const ui::Place belowTitle = ui::Fill({0, kTitleHeight, 0, theme::kMargin});
  const auto cards = popup.Row("Cards", {.spacing = theme::kMargin}, belowTitle);
  // Names run from Mission1 to Mission4. Setup treats every child of this row as a mission card,
  // so nothing else may be put in it.
  for (int i = 1; i <= kCardCount; ++i) BuildDailyMissionCard(cards, fmt::format("Mission{}", i));
  missions.m_dailyMissionContentTR = cards;

  const auto offline = popup.Image("Offline", "panel_cream", ui::Sized(640, 280));
  widgets::EmptyNote(offline, "Note", "menu_missions", "ui_needs_server");
  missions.m_offlineTR = offline;
  return popup;
}

}  // namespace skewer
