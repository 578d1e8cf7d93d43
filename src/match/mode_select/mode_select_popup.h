#pragma once

#include <vector>

#include "lobby/frame/lobby_main_popup.h"

namespace skewer {

class UIGameModeSubSelectPanel;
namespace ui {
class Button;
}

// The lobby's Play screen: the three modes, or the maps of the match mode that was chosen.
class UIGameModeSelectPopup final : public UILobbyMainPopUpBase {
 public:
  void InitMainPopUp() override;
  void ShowMainPopUp() override;
  void HideMainPopUp() override;
  void ShowSubSelectModePanel();

  void OnClickSelectMode(int idx);
  void OnClickRewardAd();
  void OnClickAttendance();
  void OnClickMapInfo();

  Ref<Node> m_GameMainModeSelectTR;
  // In the order of GAME_MODE.
  std::vector<Ref<ui::Button>> m_MainModeSelectBtn;
  Ref<ui::Button> m_RewardAdBtn;
  Ref<ui::Button> m_AttendanceBtn;
  Ref<ui::Button> m_MapInfoButton;

 protected:
  void OnCreate() override { InitMainPopUp(); }
  void OnStart() override;

 private:
  Ref<UIGameModeSubSelectPanel> m_UIGameModeSubSelectPanel;
};

}  // namespace skewer
