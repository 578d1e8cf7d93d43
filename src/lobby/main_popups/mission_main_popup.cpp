/*
 * Shows the mission table on a fixed set of cards, filled again at each showing.
 */
#include "lobby/main_popups/mission_main_popup.h"

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "store/missions/daily_mission_card.h"

namespace skewer {

void UILobbyMainPopUpMission::ShowMainPopUp() {
  GetNode().SetActive(true);
  Setup();
}

void UILobbyMainPopUpMission::HideMainPopUp() { GetNode().SetActive(false); }

void UILobbyMainPopUpMission::Setup() {
  const std::vector<MissionData>& missions = Game().DataManager().serializableMissionData.datas;
  m_offlineTR->SetActive(!Game().m_bIsUseBackendData);
  for (int i = 0; i < m_dailyMissionContentTR->ChildCount(); ++i) {
    Node& card = m_dailyMissionContentTR->Child(i);
    // With 4 cards and 2 missions the last two cards are hidden; missions beyond the last card are
    // not shown. The active test below also keeps the index inside the table.
    card.SetActive(i < std::ssize(missions));
    if (card.IsActive()) card.Get<UIDailyMissionCard>().Setup(&missions[i]);
  }
}

}  // namespace skewer
