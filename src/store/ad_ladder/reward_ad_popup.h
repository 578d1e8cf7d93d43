#pragma once

#include <vector>

#include "data/tables/store_tables.h"
#include "lobby/frame/closable_popup.h"
#include "platform/ui.h"

namespace skewer {

class UIRewardAdSlot;

// Two ladders of rewards, one of gold and one of bills, climbed a step for each ad watched. Both start again at the
// first opening of a new day.
class UIRewardADPopup final : public ClosablePopup {
 public:
  UIRewardADPopup() : ClosablePopup("RewardAdPopup", 2) {}

  // On the gold tab.
  void OpenPopup();
  // The daily reset, if it is due.
  void SetUp();
  void SetUpGold() { ShowLadder(RAT_GOLD); }
  void SetUpBill() { ShowLadder(RAT_BILL); }
  // Fills the shown tab again.
  void Refrash();

  // The index is a REWARD_AD_TYPE.
  void OnClickMenuToggle(bool isOn, int idx);
  void OnClickCloseBtn() { Close(); }

  Ref<Node> m_ToggleTR;
  Ref<ui::Label> m_ResetTimeText;
  Ref<ui::Button> m_CloseBtn;
  Ref<Node> m_SlotListTR;

 protected:
  void OnFrame() override { ShowResetTime(); }

 private:
  void Init();
  void ShowLadder(REWARD_AD_TYPE type);
  void ShowResetTime();

  std::vector<Ref<ui::Toggle>> tabToggles;
  std::vector<Ref<UIRewardAdSlot>> m_UIRewardAdSlots;
  int m_iCurIdx = RAT_GOLD;
  bool m_bInitalized = false;
};

}  // namespace skewer
