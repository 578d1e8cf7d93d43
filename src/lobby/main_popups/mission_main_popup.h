#pragma once

#include "lobby/frame/lobby_main_popup.h"

namespace skewer {

// The daily missions, one card for each row of their table while there are cards.
class UILobbyMainPopUpMission final : public UILobbyMainPopUpBase {
 public:
  // The cards are all in the layout, so there is nothing to set up once.
  void InitMainPopUp() override {}
  void ShowMainPopUp() override;
  void HideMainPopUp() override;
  void Setup();

  Ref<Node> m_dailyMissionContentTR;
  // Says why there are no cards without the backend.
  Ref<Node> m_offlineTR;
};

}  // namespace skewer
