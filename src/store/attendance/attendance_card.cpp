/*
 * Shows one attendance reward and pays it on a tap. Setup joins the table row, which says what the
 * reward is, to the player's entry for it, which says whether it was taken. A claim pays, marks
 * the entry and saves inside one action, then runs Setup again when the outcome is known, so the
 * card follows the record after success and failure alike.
 */
#include "store/attendance/attendance_card.h"

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "framework/language/localize.h"
#include "framework/utils_class.h"
#include "player/action.h"
#include "player/mission_manager.h"
#include "player/user_manager.h"
#include "store/goods_reward.h"

namespace skewer {
namespace {

UserAttendanceData& Record() { return Game().UserManager().m_UserAttendanceData; }

// Null for a row that was added to the table after this cycle began.
UserDetailAttendanceData* EntryOf(const AttendanceData& day) { return Record().Find(day.day, day.attendance_type); }

// On day 3 an unclaimed entry for day 2 is still due, while one for day 4 is not.
bool IsDue(const UserDetailAttendanceData& entry) { return Record().today >= entry.day && !entry.bIsReceived; }

}  // namespace

void UIAttendanceCheckCard::OnCreate() {
  if (!m_button) m_button = GetNode().Get<ui::Button>();
  m_button->onClick.Subscribe(this, &UIAttendanceCheckCard::OnClickButton);
}

void UIAttendanceCheckCard::Setup(const AttendanceData& day) {
  // The card keeps a pointer to the row for later taps, so the row must outlive it.
  m_attendanceData = &day;
  m_dayText->text = std::to_string(day.day) + Localize("ui_day_format");
  m_countText->text = UtilsClass::DoubleToString(day.reward_item_count);
  ShowGoodsIcon(*m_iconImage, day.reward_item_id);

  UserDetailAttendanceData* entry = EntryOf(day);
  if (entry) entry->bCanReceive = IsDue(*entry);
  m_receiveImage->GetNode().SetActive(entry && entry->bCanReceive);
  m_clearTR->SetActive(entry && entry->bIsReceived);
}

void UIAttendanceCheckCard::OnClickButton() {
  UserDetailAttendanceData* entry = m_attendanceData ? EntryOf(*m_attendanceData) : nullptr;
  // Tested afresh from the record, so a tap on a future day, a claimed one or a card without an
  // entry does nothing.
  if (!entry || !IsDue(*entry)) return;
  PlayerAction action;
  // Payment comes before the mark: if it is refused, the entry stays unclaimed and can be tried
  // again.
  if (!PayGoodsReward(m_attendanceData->reward_item_id, m_attendanceData->reward_item_count)) return;
  entry->bIsReceived = true;
  Game().UserManager().SaveUserAttendance();
  MissionManager::Instance()->CheckMission(kAttendanceMissionId, 1);
  // A failed commit puts the day back as it was.
  action.OnDurable({this, [this](bool saved) {
                      if (saved) ShowRewardNotice();
                      Setup(*m_attendanceData);
                    }});
}

}  // namespace skewer
