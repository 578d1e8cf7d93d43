/*
 * Converts the attendance and mission records to and from their backend rows and finds entries in
 * them. One column list per record serves both GetParam and Load, so a column added there is
 * written and read alike. Attendance keeps its day at 1 or above in both directions, and mission
 * progress reaches the row without its fraction. The lookups return pointers into the lists,
 * through which a caller changes the record itself.
 */
#include "player/records/daily_records.h"

#include <algorithm>

#include "data/find_row.h"
#include "player/records/columns.h"

namespace skewer {
namespace {

constexpr int kFirstDay = 1;
// Far above any mission's target, and within what both the field and the cell hold.
constexpr double kMostProgress = 1e9;

void ListAttendanceColumns(Columns& columns, UserAttendanceData& attendance) {
  columns.Required("nextTimeStamp", attendance.nextTimeStamp);
  columns.Optional("today", attendance.today, kFirstDay);
  columns.List("UserAttendanceDataList", attendance.UserAttendanceDataList,
               [](Columns& entry, UserDetailAttendanceData& day) {
                 entry.Required("day", day.day);
                 entry.Required("attendance_type", day.attendance_type);
                 entry.Required("bCanReceive", day.bCanReceive);
                 entry.Required("bIsReceived", day.bIsReceived);
               });
}

// The cell is written as a whole number, while the record keeps its fraction.
void ListProgress(Columns& entry, float& count) {
  if (entry.IsReading()) {
    double stored = 0;
    entry.Required("count", stored);
    // A stored 5000000000 comes in as 1000000000 instead of making the row fail.
    count = static_cast<float>(std::clamp(stored, -kMostProgress, kMostProgress));
  } else {
    // The cast drops the fraction, so 59.9 seconds are stored as 59. The clamp has to come first,
    // because converting a number that an int cannot hold is undefined.
    int whole = static_cast<int>(std::clamp<double>(count, -kMostProgress, kMostProgress));
    entry.Required("count", whole);
  }
}

void ListMissionColumns(Columns& columns, UserMissionData& missions) {
  columns.Required("resetTimeStamp", missions.resetTimeStamp);
  columns.List("UserMissionDataList", missions.UserMissionDataList, [](Columns& entry, UserDetailMissionData& mission) {
    entry.Required("id", mission.id);
    ListProgress(entry, mission.count);
    entry.Required("bCanReceive", mission.bCanReceive);
    entry.Required("bIsReceived", mission.bIsReceived);
  });
}

}  // namespace

void UserAttendanceData::Init() {
  tableName = "UserAttendanceData";
  nextTimeStamp = 0;
  today = kFirstDay;
  UserAttendanceDataList.clear();
}

void UserAttendanceData::Load(const Json& rows) {
  ReadColumns(rows, *this, ListAttendanceColumns);
  // The fallback covers only a missing column; this also lifts a stored 0 or negative day to 1.
  today = std::max(today, kFirstDay);
}

BackendParam UserAttendanceData::GetParam() {
  // A record that never went through Init or Load still holds day 0. The field itself is
  // corrected, not just the written cell.
  today = std::max(today, kFirstDay);
  return WriteColumns(*this, ListAttendanceColumns);
}

UserDetailAttendanceData* UserAttendanceData::Find(int day, EATTENDANCE_TYPE type) {
  for (UserDetailAttendanceData& entry : UserAttendanceDataList) {
    // The day alone does not identify an entry, as the same day can appear under another
    // attendance type.
    if (entry.day == day && entry.attendance_type == type) return &entry;
  }
  return nullptr;
}

void UserMissionData::Init() {
  tableName = "UserMissionData";
  resetTimeStamp = 0;
  UserMissionDataList.clear();
}

void UserMissionData::Load(const Json& rows) { ReadColumns(rows, *this, ListMissionColumns); }
BackendParam UserMissionData::GetParam() { return WriteColumns(*this, ListMissionColumns); }

UserDetailMissionData* UserMissionData::Find(int missionId) {
  return FindRow(UserMissionDataList, &UserDetailMissionData::id, missionId);
}

bool UserMissionData::HasRewardWaiting() const {
  // bCanReceive stays set after the claim, so only both flags together tell a waiting reward from
  // a taken one.
  return std::ranges::any_of(UserMissionDataList,
                             [](const auto& mission) { return mission.bCanReceive && !mission.bIsReceived; });
}

}  // namespace skewer
