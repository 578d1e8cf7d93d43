/*
 * Draws one step of a ladder and pays for it once its ad has been watched. The popup calls SetUp,
 * which leaves the slot waiting, and then marks it claimable or received. A tap on a claimable
 * slot starts the ad, whose callback records the step, pays it and has the popup redraw. The
 * callback does not touch the slot's state: the redraw derives it from the player's record.
 */
#include "store/ad_ladder/reward_ad_slot.h"

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "framework/language/localize.h"
#include "framework/resources_manager.h"
#include "framework/sound/sound_manager.h"
#include "lobby/frame/lobby_panel.h"
#include "player/action.h"
#include "player/user_manager.h"
#include "services/ads/ads_manager.h"
#include "store/ad_ladder/reward_ad_popup.h"
#include "store/box/random_box.h"
#include "store/goods_reward.h"

namespace skewer {
namespace {

// The store's row for the step's box, which gives it its look. Null unless the box can also be drawn.
const StoreItemData* BoxOffer(const RewardAdData& step) {
  // A box_id of 0 or less means that the step has no box.
  return step.box_id > 0 && Game().DataManager().GetStoreBoxData(step.box_id) ? FindBoxOffer(step.box_id) : nullptr;
}

}  // namespace

void UIRewardAdSlot::SetUp(const RewardAdData* step) {
  m_CurTable = step;
  if (!step) return;
  Show(State::Waiting);
  ShowPrize();
}

// A step that gives several things shows the best of them.
void UIRewardAdSlot::ShowPrize() {
  if (const StoreItemData* box = BoxOffer(*m_CurTable)) {
    m_IconImage->sprite = IconSprite(box->icon_name);
    m_AmountText->text = "1";
    return;
  }
  // Bills come before gold: a step of 5 bills and 100 gold shows 5 bills, though both are paid.
  const bool givesBills = m_CurTable->bill_amount > 0;
  ShowGoodsIcon(*m_IconImage, givesBills ? kBillId : kGoldId);
  m_AmountText->text = std::to_string(givesBills ? m_CurTable->bill_amount : m_CurTable->gold_amount);
}

void UIRewardAdSlot::Show(State state) {
  // OnClickButton and OnFrame test this flag, so the state drawn here also decides whether a tap
  // counts.
  m_bCanReceiveReward = state == State::Claimable;
  m_CanReceiveTR->SetActive(m_bCanReceiveReward);
  m_GlowTR->SetActive(m_bCanReceiveReward);
  m_ReceivedTR->SetActive(state == State::Received);
  m_ReceiveBtn->GetNode().SetActive(state != State::Received);
  m_ReceiveBtn->face->sprite = LobbySprite(m_bCanReceiveReward ? "button_ad" : "ads_button_B");
  m_BtnText->text = Localize(m_bCanReceiveReward ? "name_receive" : "name_wait");
}

void UIRewardAdSlot::OnFrame() {
  if (m_bCanReceiveReward) m_GlowTR->Rotate(m_fRotationSpeed * Time::Delta());
}

void UIRewardAdSlot::OnClickButton() {
  PlayClick();
  AdsManager& ads = Game().Ads();
  if (!m_bCanReceiveReward || !ads.ShowRewardedAD()) return;
  // The row pointer is copied now and the subscription is made in the ads manager's name, so the
  // callback needs nothing from the slot.
  ads.OnReceiveReward.Subscribe(&ads, [step = m_CurTable](bool earned) { ReceiveCallBackFunc(*step, earned); });
}

void UIRewardAdSlot::ReceiveCallBackFunc(const RewardAdData& step, bool earned) {
  if (!earned) return;
  UserManager& player = Game().UserManager();
  if (!player.m_UserRewardAdData.Find(step.id)) {
    // The step's mark and all it pays are one action, so that a step never pays twice.
    PlayerAction action;
    player.m_UserRewardAdData.UserRewardAdDataList.push_back({.bIsReceived = true, .id = step.id});
    player.SaveUserRewardAdData();
    PayGoodsReward(kGoldId, step.gold_amount);
    PayGoodsReward(kBillId, step.bill_amount);
    CalcuRandomBoxItem(step);
    // The outcome is known only later, so the notice waits for it. The ladder is redrawn whether
    // or not the save succeeded, provided the lobby is still there.
    action.OnDurable({&player, [](bool saved) {
                        if (saved) ShowRewardNotice();
                        if (Game().UILobbyPanel()) LobbyPopups().UIRewardADPopup().Refrash();
                      }});
    return;
  }
  // Reached when the step is already on record: nothing is paid, but the notice and the redraw
  // still follow.
  ShowRewardNotice();
  if (Game().UILobbyPanel()) LobbyPopups().UIRewardADPopup().Refrash();
}

void UIRewardAdSlot::CalcuRandomBoxItem(const RewardAdData& step) {
  const StoreItemData* offer = BoxOffer(step);
  if (!offer) return;
  // Not null here, because BoxOffer returns an offer only after finding this same row.
  const StoreBoxData* box = Game().DataManager().GetStoreBoxData(step.box_id);
  RandomBoxDraw(box, RatingWeights(*box), *offer);
}

}  // namespace skewer
