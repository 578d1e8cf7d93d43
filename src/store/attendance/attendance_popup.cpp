/*
 * Moves the attendance cycle on and deals the table's rows out to the cards. Setup advances the
 * day before it draws, because each card compares its own day with the record's today. Daily and
 * cumulative rewards share one record and one day count, and differ by the type of their rows.
 */
#include "store/attendance/attendance_popup.h"

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "framework/time_manager.h"
#include "player/user_manager.h"
#include "store/attendance/attendance_card.h"

namespace skewer {
namespace {

const std::vector<AttendanceData>& Table() { return Game().DataManager().serializableAttendanceData.datas; }

void BeginCycle(UserAttendanceData& record) {
  record.today = 1;
  // Rewards left unclaimed in the old cycle go with the old entries.
  record.UserAttendanceDataList.clear();
  for (const AttendanceData& row : Table()) record.UserAttendanceDataList.push_back({row.day, row.attendance_type});
}

// A later day is not saved here: if it is lost, the next opening makes the same advance.
void AdvanceDay(UserAttendanceData& record) {
  TimeManager& clock = Game().TimeManager();
  // An empty list means that no cycle has begun, so the stamp is not consulted.
  const bool firstUse = record.UserAttendanceDataList.empty();
  if (!firstUse && record.nextTimeStamp >= clock.GetTimeStamp()) return;
  record.nextTimeStamp = clock.GetTimeStampAddDays(1);
  // After day 7 comes day 1 of a new cycle, while day 3 simply becomes day 4 and keeps its
  // entries.
  if (firstUse || record.today >= UIAttendanceCheckPopup::kCycleDays) {
    BeginCycle(record);
  } else {
    ++record.today;
  }
  if (firstUse) Game().UserManager().SaveUserAttendance();
}

void ShowCards(const Node& cards, EATTENDANCE_TYPE type) {
  const auto days = FindRows(Table(), &AttendanceData::attendance_type, type);
  for (int i = 0; i < cards.ChildCount(); ++i) {
    Node& card = cards.Child(i);
    // Card i shows row i of its type, and cards beyond the last row are hidden without being set
    // up.
    card.SetActive(i < std::ssize(days));
    if (card.IsActive()) card.Get<UIAttendanceCheckCard>().Setup(*days[i]);
  }
}

}  // namespace

void UIAttendanceCheckPopup::OpenPopup() {
  Open();
  Setup();
}

void UIAttendanceCheckPopup::Setup() {
  const bool online = Game().m_bIsUseBackendData;
  m_calendarTR->SetActive(online);
  m_offlineTR->SetActive(!online);
  // Leaving here also keeps the day from advancing while offline.
  if (!online) return;
  AdvanceDay(Game().UserManager().m_UserAttendanceData);
  ShowCards(*m_dailyAttendanceTR, AT_DAILY);
  ShowCards(*m_cumulativeAttendanceTR, AT_CUMULATIVE);
}

}  // namespace skewer
