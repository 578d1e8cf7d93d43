#pragma once

#include <deque>

#include "base/event.h"
#include "data/game_tables.h"
#include "framework/manager.h"
#include "platform/scene.h"

namespace skewer {

enum class ELoadingQueueState : int { Running, Stopped, NotInitialize };

// Reads the tables: all at start-up when the records are local, and otherwise one step a frame behind the loading
// screen, which ends by starting the read of the player's records. The rows and lookups are those of GameTables.
class DataManager final : public Component, public GameTables, public IManager {
 public:
  void Init();
  void Release() { m_bIsLoadInGameData = false; }

  // Everything a game without the backend needs, at once.
  void LoadInGameDatas();
  void LoadJsonData() { LoadInGameDatas(); }
  // Ignored without the backend, and while the queue runs.
  void StartLoadDataQueue();
  void SetupLoadQueue();
  // Reads the profile, goods, match record and item lists from their local files again.
  void LoadUserInfo();

  // A hook for work at the start of a game; the tables need none.
  void ManagerInit() override {}
  // The tables are never reset or released: both throw.
  void ManagerReset() override;
  void ManagerRelease() override;

  ELoadingQueueState m_dataLoadingState = ELoadingQueueState::Running;
  std::deque<Action> m_LoadInGameDataQueue;
  int m_curLoadingCount = 0;
  int m_maxLoadingCount = 0;
  bool m_bIsLoadInGameData = false;
  // Raised by `LoadInGameDatas` only.
  Event<> OnInGameDataLoaded;

 protected:
  void OnFrame() override;
};

}  // namespace skewer
