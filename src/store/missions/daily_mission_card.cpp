/*
 * Draws one daily mission and pays its reward on a tap. Setup lays out the whole card from the
 * mission's row and the player's progress. OnFrame then moves just the gauge, and calls Setup
 * again once the mission is flagged as claimable. A claim pays, clears the mission and saves, and
 * the card is redrawn when the outcome of the save is known.
 */
#include "store/missions/daily_mission_card.h"

#include <fmt/core.h>

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "framework/resources_manager.h"
#include "lobby/frame/lobby_panel.h"
#include "player/action.h"
#include "player/mission_manager.h"
#include "player/user_manager.h"
#include "store/goods_reward.h"
#include "ui/common/language_text.h"

namespace skewer {
namespace {

constexpr Color kUnderWayColor = Color::Hex(0xFF6213);
constexpr Color kCompleteColor = Color::Hex(0xFF0000);

const Sprite* PictureOf(int missionId) {
  switch (missionId) {
    case kAttendanceMissionId:
      return IconSprite("icon_mission_attend");
    case kPlayTimeMissionId:
      return IconSprite("icon_mission_time");
    case kWatchAdMissionId:
      return IconSprite("icon_mission_watch");
    default:
      return IconSprite("icon_mission_play");
  }
}

}  // namespace

void UIDailyMissionCard::OnCreate() {
  m_receiveButton->onClick.Subscribe(this, &UIDailyMissionCard::OnClickReceiveButton);
  if (m_xButton) m_xButton->onClick.Subscribe(this, &UIDailyMissionCard::OnClickXButton);
  if (m_newButton) m_newButton->onClick.Subscribe(this, &UIDailyMissionCard::OnClickNewButton);
}

UserDetailMissionData* UIDailyMissionCard::Progress() const {
  // Null both when no mission is set and when the player's list lacks this one, so callers need a
  // single check.
  return m_missionData ? Game().UserManager().m_UserMissionData.Find(m_missionData->id) : nullptr;
}

// Reads m_missionData unchecked: call it with a progress that came from Progress, which is null
// without a mission.
bool UIDailyMissionCard::IsReceivable(const UserDetailMissionData& progress) const {
  return !progress.bIsReceived && progress.count >= m_missionData->mission_value;
}

void UIDailyMissionCard::Setup(const MissionData* mission) {
  m_missionData = mission;
  // A null mission leaves the old look, but Progress is null from then on, so frames and taps do
  // nothing.
  if (!mission) return;
  m_nameText->SetupText(mission->textcode_name);
  m_descText->SetupText(mission->textcode_explain);
  m_missionImage->sprite = PictureOf(mission->id);

  UserDetailMissionData* progress = Progress();
  m_contentTR->SetActive(progress != nullptr);
  m_emptyTR->SetActive(progress && progress->bIsReceived);
  if (!progress) return;

  const bool receivable = IsReceivable(*progress);
  // OnFrame calls Setup while this flag is up and the ring is hidden. Lowering it for a count that
  // is still short keeps that from repeating on each frame.
  if (!progress->bIsReceived) progress->bCanReceive = receivable;
  m_receiveImage->GetNode().SetActive(receivable);
  m_lightImage->GetNode().SetActive(receivable);
  m_receiveButton->SetInteractable(receivable);
  m_gaugeImage->color = receivable || progress->bIsReceived ? kCompleteColor : kUnderWayColor;
  ShowGoodsIcon(*m_iconImage, mission->reward_id);
  m_countText->text = std::to_string(mission->reward_count);
  ShowGauge(*progress);
}

void UIDailyMissionCard::ShowGauge(const UserDetailMissionData& progress) {
  const int target = m_missionData->mission_value;
  // A target of zero counts as full, which also avoids dividing by it. The text is padded to two
  // digits: 3 of 5 reads "03/05".
  m_gaugeImage->fillAmount = target > 0 ? progress.count / target : 1;
  m_gaugeCountText->text = fmt::format("{:02}/{:02}", std::lround(progress.count), target);
}

void UIDailyMissionCard::OnFrame() {
  const UserDetailMissionData* progress = Progress();
  if (!progress || progress->bIsReceived) return;
  if (progress->bCanReceive && !m_receiveImage->GetNode().IsActive()) Setup(m_missionData);
  ShowGauge(*progress);
}

void UIDailyMissionCard::OnClickReceiveButton() {
  const UserDetailMissionData* progress = Progress();
  // Checked again at the tap, because the progress may have changed since the button was drawn.
  if (!progress || !IsReceivable(*progress)) return;
  PlayerAction action;
  const bool paid = PayGoodsReward(m_missionData->reward_id, m_missionData->reward_count);
  MissionManager::Instance()->ClearMission(m_missionData->id);
  Game().UserManager().SaveUserMission();
  action.OnDurable({this, [this, paid](bool saved) {
                      // The notice needs both the payment and the save. The card and the red dot
                      // are refreshed either way, from the progress as it then stands.
                      if (paid && saved) ShowRewardNotice();
                      Setup(m_missionData);
                      Lobby().UILobbyBottom().SetUpRedDotMissionMenuBtn();
                    }});
}

}  // namespace skewer
