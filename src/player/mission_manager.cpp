#include "player/mission_manager.h"

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "platform/time.h"
#include "player/user_manager.h"

namespace skewer {
namespace {

// The player's progress on a mission, with the count that completes it.
struct Progress {
  UserDetailMissionData& entry;
  float target;
};

std::optional<Progress> FindProgress(int missionId) {
  const MissionData* row = Game().DataManager().GetMissionData(missionId);
  UserDetailMissionData* entry = Game().UserManager().m_UserMissionData.Find(missionId);
  if (!row || !entry) return std::nullopt;
  return Progress{*entry, static_cast<float>(row->mission_value)};
}

}  // namespace

Ref<MissionManager> MissionManager::Instance() {
  static Ref<MissionManager> instance;
  return Scenes::FindOnce(instance);
}

void MissionManager::CheckMission(int missionId, float addCount) {
  // The time played grows with every frame and goes with the next commit of the missions, and on its own once it is
  // complete.
  if (Count(missionId, addCount) || (missionId != kPlayTimeMissionId && FindProgress(missionId)))
    Game().UserManager().SaveUserMission();
}

bool MissionManager::Count(int missionId, float addCount) {
  const auto progress = FindProgress(missionId);
  if (!progress) return false;
  auto& [entry, target] = *progress;
  const bool wasComplete = entry.bCanReceive;
  entry.count += addCount;
  if (entry.count < target) return false;
  entry.count = target;
  entry.bCanReceive = true;
  OnComplateMission.Raise();
  return !wasComplete;
}

void MissionManager::ClearMission(int missionId) {
  const auto progress = FindProgress(missionId);
  if (!progress || progress->entry.count < progress->target) return;
  progress->entry.count = progress->target;
  progress->entry.bIsReceived = true;
}

void MissionManager::OnFrame() {
  UserManager& player = Game().UserManager();
  if (!player.m_bIsLoadBackEndData) return;
  // Looked up every frame, because a new day or another account brings a new list.
  const UserDetailMissionData* playTime = player.m_UserMissionData.Find(kPlayTimeMissionId);
  if (playTime && (!playTime->bIsReceived || playTime->bCanReceive)) {
    CheckMission(kPlayTimeMissionId, Time::Delta() * Time::Scale());
  }
}

}  // namespace skewer
