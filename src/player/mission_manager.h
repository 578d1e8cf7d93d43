#pragma once

#include "base/event.h"
#include "platform/scene.h"

namespace skewer {

inline constexpr int kAttendanceMissionId = 800000;
inline constexpr int kPlayGameMissionId = 800001;
inline constexpr int kPlayTimeMissionId = 800002;
inline constexpr int kWatchAdMissionId = 800003;

// Where the game reports progress on the daily missions. It counts the play time itself. A step is saved with the
// action that is open when it is reported (a video's reward, an attendance day, the note that a match began), or as a
// commit of its own; a mission that the player does not have is ignored, as all are without the backend.
class MissionManager final : public Component {
 public:
  static Ref<MissionManager> Instance();

  void CheckMission(int missionId, float addCount);
  // Marks the reward of a complete mission as taken; the claim that calls it saves the record.
  void ClearMission(int missionId);

  // Raised by every report that leaves a mission complete, not only by the first.
  Event<> OnComplateMission;

 protected:
  void OnFrame() override;

 private:
  // Whether the mission has just become complete.
  bool Count(int missionId, float addCount);
};

}  // namespace skewer
