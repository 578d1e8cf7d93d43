#include "lobby/main_popups/mission_main_layout.h"

#include "lobby/main_popups/mission_main_popup.h"
#include "ui/common/widgets.h"

namespace skewer {

ui::Builder BuildMissionMainPopup(ui::Builder parent) {
  const auto popup = parent.Child("MissionPopup");
  auto& missions = popup.Add<UILobbyMainPopUpMission>();
  // LINK(rewards): the title and the cards (and, without the backend, a note why there are none). This file is yours.
  missions.m_dailyMissionContentTR = popup.Row("Cards", {.spacing = theme::kGap}, ui::Fill(theme::kMargin));
  return popup;
}

}  // namespace skewer
