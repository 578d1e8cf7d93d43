/*
 * Runs a store slot that pays bills or a box for a watched video and then rests. Setup picks the
 * kind and copies its ready time, and OnFrame counts down until the button can be used. A click
 * starts the video, its callback leads to PurchaseItem, and that grants the reward and moves the
 * shared ready time in one action. The slot is set up again only when the save has been answered,
 * so until then the display works with its copy while IsRested reads the record.
 */
#include "store/slots/ad_slot.h"

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/text_format.h"
#include "framework/time_manager.h"
#include "platform/ui.h"
#include "player/action.h"
#include "player/user_manager.h"
#include "services/ads/ads_manager.h"
#include "store/goods_reward.h"

namespace skewer {

void UIStoreItemBox_FrontAds::OnCreate() {
  m_purchaseButton->onClick.Subscribe(this, &UIStoreItemBox_FrontAds::OnClickPurchase);
}

void UIStoreItemBox_FrontAds::Setup(const StoreItemData& storeItemData) {
  UIStoreItemBox::Setup(storeItemData);
  // A row with a bill amount above zero pays bills; every other row is treated as a box.
  m_FrontADType = storeItemData.bill > 0 ? FAD_BILL : FAD_GRUME_BOX;
  if (m_FrontADType == FAD_GRUME_BOX) SetupBoxAndProbabilityDatas();
  remainTimeStamp = ReadyTimeOfKind();
  ShowReadiness();
  if (m_starTR) m_starTR->SetActive(false);
  SetupRatingText();
}

void UIStoreItemBox_FrontAds::SetupBoxAndProbabilityDatas() {
  const auto& boxes = Game().DataManager().serializableStoreBoxData.StoreBoxDatas;
  // Takes the first row of either type in table order. If there is none, TakeBox gets null and
  // ShowReadiness keeps the button off.
  const auto box = std::ranges::find_if(
      boxes, [](const StoreBoxData& row) { return row.box_type == BT_GRUME_ADS_BOX || row.box_type == BT_GRUME_BOX; });
  TakeBox(box != boxes.end() ? &*box : nullptr);
}

std::int64_t& UIStoreItemBox_FrontAds::ReadyTimeOfKind() const {
  UserStoreData& record = Game().UserManager().m_UserStoreData;
  // Returns a reference into the store record, so PurchaseItem can assign the new time through it
  // for all slots of the kind.
  return m_FrontADType == FAD_BILL ? record.adsGoodsstoreResetTimeStamp : record.adsItemstoreResetTimeStamp;
}

void UIStoreItemBox_FrontAds::OnFrame() {
  // Before Setup the type is FAD_NONE and there is nothing to count. Once the slot is ready, the
  // check stops until the next Setup.
  if (m_FrontADType != FAD_NONE && !m_bCanReceiveReward) ShowReadiness();
}

void UIStoreItemBox_FrontAds::ShowReadiness() {
  // With a ready time of 1000 and a clock at 940, the button shows a countdown of 60 seconds and
  // is off. From 1000 on it reads "AD".
  const std::int64_t secondsLeft = remainTimeStamp - Game().TimeManager().GetTimeStamp();
  // Nobody is made to watch a video for a box that does not exist.
  m_bCanReceiveReward = secondsLeft <= 0 && (m_FrontADType == FAD_BILL || m_storeBoxData);
  m_purchaseButtonText->text = secondsLeft <= 0 ? "AD" : FormatCountdown(secondsLeft);
  m_purchaseButton->SetInteractable(m_bCanReceiveReward);
}

bool UIStoreItemBox_FrontAds::IsRested() const { return ReadyTimeOfKind() <= Game().TimeManager().GetTimeStamp(); }

void UIStoreItemBox_FrontAds::OnClickPurchase() {
  PlayClick();
  // The slot shows its rest once a reward's save is answered, and one on its way has begun it already.
  if (m_bCanReceiveReward && IsRested() && Game().Ads().ShowRewardedAD())
    Game().Ads().OnReceiveReward.Subscribe(this, &UIStoreItemBox_FrontAds::ReceiveCallBackFunc);
}

void UIStoreItemBox_FrontAds::ReceiveCallBackFunc(bool rewarded) {
  if (rewarded) PurchaseItem();
}

void UIStoreItemBox_FrontAds::PurchaseItem() {
  // The reward and the slot's rest are one action, so a slot never pays twice.
  if (!IsRested()) return;
  // Opened before the reward is granted, so that the reward and the new ready time are saved or
  // undone together.
  PlayerAction action;
  if (m_FrontADType == FAD_BILL) {
    PayGoodsReward(kBillId, m_storeItemData->bill);
  } else {
    PurchaseADBox();
  }
  ReadyTimeOfKind() = Game().TimeManager().GetTimeStampAddMin(m_storeItemData->can_receive_time_length_min);
  Game().UserManager().SaveUserStoreData();
  action.OnDurable({this, [this](bool saved) {
                      if (saved) ShowRewardNotice();
                      // Runs after a failed save too, and reads the ready time from the record
                      // again, so the slot shows what the player really holds.
                      Setup(*m_storeItemData);
                    }});
}

void UIStoreItemBox_FrontAds::PurchaseADBox() { RandomBoxDraw(m_storeBoxData, m_probabilities, *m_storeItemData); }

}  // namespace skewer
