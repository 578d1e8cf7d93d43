/*
 * Runs the reward ladders: the popup draws its slots from the step table and the player's record,
 * while the slots do the paying. OpenPopup applies the daily reset before it draws, so the
 * countdown and the ladder both read the renewed record. A slot calls Refrash after its ad, which
 * redraws whichever tab m_iCurIdx names.
 */
#include "store/ad_ladder/reward_ad_popup.h"

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "framework/text_format.h"
#include "framework/time_manager.h"
#include "player/user_manager.h"
#include "store/ad_ladder/reward_ad_slot.h"

namespace skewer {
namespace {

UserRewardAdData& Record() { return Game().UserManager().m_UserRewardAdData; }

}  // namespace

void UIRewardADPopup::Init() {
  if (std::exchange(m_bInitalized, true)) return;
  tabToggles = m_ToggleTR->FindAllBelow<ui::Toggle>(Search::All);
  for (int i = 0; i < std::ssize(tabToggles); ++i) {
    tabToggles[i]->onValueChanged.Subscribe(this, [this, i](bool isOn) { OnClickMenuToggle(isOn, i); });
  }
  m_CloseBtn->onClick.Subscribe(this, &UIRewardADPopup::OnClickCloseBtn);
  m_UIRewardAdSlots = m_SlotListTR->FindAllBelow<UIRewardAdSlot>(Search::All);
}

void UIRewardADPopup::OpenPopup() {
  Init();
  Open();
  SetUp();
  ShowResetTime();
  OnClickMenuToggle(true, RAT_GOLD);
}

void UIRewardADPopup::SetUp() {
  TimeManager& clock = Game().TimeManager();
  // A stamp equal to the present still belongs to the old day. Once it has passed, the new stamp
  // and the emptied list are saved together.
  if (Record().resetTimeStamp >= clock.GetTimeStamp()) return;
  Record().resetTimeStamp = clock.GetTimeStampAddDays(1);
  Record().UserRewardAdDataList.clear();
  Game().UserManager().SaveUserRewardAdData();
}

void UIRewardADPopup::OnClickMenuToggle(bool isOn, int idx) {
  ui::Toggle& tab = *tabToggles.at(idx);
  tab.SetOnSilently(isOn);
  // The tab being switched off stops here, so the one coming on sets the index and redraws.
  if (!isOn) return;
  tab.GetNode().MoveToFront();
  m_iCurIdx = idx;
  Refrash();
}

void UIRewardADPopup::Refrash() { m_iCurIdx == RAT_BILL ? SetUpBill() : SetUpGold(); }

void UIRewardADPopup::ShowLadder(REWARD_AD_TYPE type) {
  const auto steps =
      FindRows(Game().DataManager().serializableRewardAdData.RewardAdDatas, &RewardAdData::reward_ad_type, type);
  // The slot where the climb resumes. It is compared with slot positions, so step_idx must count
  // from 0 in row order. With steps 0 and 1 taken it is 2: slot 2 becomes claimable and slot 3
  // keeps the waiting look that SetUp gave it.
  int next = 0;
  for (int i = 0; i < std::ssize(m_UIRewardAdSlots); ++i) {
    UIRewardAdSlot& slot = *m_UIRewardAdSlots[i];
    slot.GetNode().SetActive(i < std::ssize(steps));
    if (i >= std::ssize(steps)) continue;
    slot.SetUp(steps[i]);
    if (const UserDetailRewardAdData* taken = Record().Find(steps[i]->id)) {
      next = steps[i]->step_idx + 1;
      if (taken->bIsReceived) slot.ReceievedReward();
    } else if (i == next) {
      slot.CanReceiveReward();
    }
  }
}

void UIRewardADPopup::ShowResetTime() {
  m_ResetTimeText->text = FormatCountdown(Record().resetTimeStamp - Game().TimeManager().GetTimeStamp());
}

}  // namespace skewer
