#pragma once

#include <cstdint>
#include <vector>

#include "data/game_types.h"
#include "player/records/back_end_data.h"

// The player's daily goals. Stamps are Unix seconds of TimeManager, and a pointer from a `Find` lasts until its list
// changes.
namespace skewer {

struct UserDetailAttendanceData {
  int day = 0;
  EATTENDANCE_TYPE attendance_type{};
  bool bCanReceive = false;
  bool bIsReceived = false;

  SKEWER_RECORD(UserDetailAttendanceData, (), day, attendance_type, bCanReceive, bIsReceived);
};

class UserAttendanceData final : public BackEndData {
 public:
  void Init() override;
  void Load(const Json& rows) override;
  BackendParam GetParam() override;

  UserDetailAttendanceData* Find(int day, EATTENDANCE_TYPE type);

  std::int64_t nextTimeStamp = 0;  // When the next attendance day begins.
  int today = 0;                   // Counted from 1.
  std::vector<UserDetailAttendanceData> UserAttendanceDataList;

  SKEWER_RECORD(UserAttendanceData, (BackEndData), nextTimeStamp, today, UserAttendanceDataList);
};

struct UserDetailMissionData {
  bool bCanReceive = false;  // Stays set once the reward is taken.
  bool bIsReceived = false;
  int id = 0;
  float count = 0;  // Steps, or seconds of play.

  SKEWER_RECORD(UserDetailMissionData, (), bCanReceive, bIsReceived, id, count);
};

class UserMissionData final : public BackEndData {
 public:
  void Init() override;
  void Load(const Json& rows) override;
  BackendParam GetParam() override;

  UserDetailMissionData* Find(int missionId);
  bool HasRewardWaiting() const;

  std::int64_t resetTimeStamp = 0;
  std::vector<UserDetailMissionData> UserMissionDataList;

  SKEWER_RECORD(UserMissionData, (BackEndData), resetTimeStamp, UserMissionDataList);
};

}  // namespace skewer
