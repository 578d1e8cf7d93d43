#pragma once

#include <string>
#include <vector>

#include "lobby/frame/lobby_main_popup.h"

namespace skewer {

class UIRankList;
namespace ui {
class Toggle;
}

// The rankings, a tab for each ranked column.
class UILobbyMainPopUpRanking final : public UILobbyMainPopUpBase {
 public:
  // The tabs are bound when it is created.
  void InitMainPopUp() override {}
  void ShowMainPopUp() override;
  void HideMainPopUp() override;

  void Setup();
  void OnClickToggleMenu(bool isOn, int toggleIdx);

  std::vector<Ref<ui::Toggle>> m_toggleMunus;
  Ref<Node> m_loadingTR;
  Ref<Node> m_rankTR;
  Ref<UIRankList> m_uiRankList;

 protected:
  void OnCreate() override { Init(); }

 private:
  void Init();

  std::vector<std::string> m_columns{"victory", "maxScore", "maxCombo"};
  std::string m_curColumn;
  bool m_bIsInit = false;
};

}  // namespace skewer
