/*
 * Decides when the game's tables are read. Init reads the localization and in-app tables in either
 * mode, then all the others at once if the backend is not used. With the backend,
 * StartLoadDataQueue fills a queue and OnFrame runs one step of it per frame; the last step marks
 * the tables as loaded and starts the UserManager's own queue. m_dataLoadingState links these
 * calls: OnFrame works only while it is Running, and a start is accepted only while it is Stopped.
 */
#include "data/data_manager.h"

#include "framework/game_manager.h"
#include "player/user_manager.h"

namespace skewer {
namespace {

using LoadStep = void (GameTables::*)();

// Icons, missions and attendance exist only with the backend.
constexpr LoadStep kLocalSteps[] = {
    &GameTables::LoadFoodItem,          &GameTables::LoadStickItem,
    &GameTables::LoadRewardAdData,      &GameTables::LoadAccItem,
    &GameTables::LoadGasItem,           &GameTables::LoadSkillItem,
    &GameTables::LoadGoodsItem,         &GameTables::LoadEmojiItem,
    &GameTables::LoadStageFoodData,     &GameTables::LoadThrowData,
    &GameTables::LoadMatchThrowData,    &GameTables::LoadMatchMapData,
    &GameTables::LoadStoreItemData,     &GameTables::LoadMatchMedalData,
    &GameTables::LoadThrowPatternData,  &GameTables::LoadMatchThrowPatternData,
    &GameTables::LoadRankAndLevelTable, &GameTables::LoadProbabilitiesData,
    &GameTables::LoadBotData,
};

// The local steps plus icons, missions and attendance. Each step fills only its own tables, so
// their order is free, but a table needed in both modes has to be in both lists.
constexpr LoadStep kQueuedSteps[] = {
    &GameTables::LoadFoodItem,
    &GameTables::LoadStickItem,
    &GameTables::LoadAccItem,
    &GameTables::LoadGasItem,
    &GameTables::LoadSkillItem,
    &GameTables::LoadGoodsItem,
    &GameTables::LoadEmojiItem,
    &GameTables::LoadIconItem,
    &GameTables::LoadStageFoodData,
    &GameTables::LoadThrowData,
    &GameTables::LoadMatchThrowData,
    &GameTables::LoadThrowPatternData,
    &GameTables::LoadMatchThrowPatternData,
    &GameTables::LoadMatchMapData,
    &GameTables::LoadStoreItemData,
    &GameTables::LoadRewardAdData,
    &GameTables::LoadMatchMedalData,
    &GameTables::LoadProbabilitiesData,
    &GameTables::LoadRankAndLevelTable,
    &GameTables::LoadBotData,
    &GameTables::LoadMissionData,
    &GameTables::LoadAttendanceData,
};

}  // namespace

void DataManager::Init() {
  m_bIsLoadInGameData = false;
  LoadLocalizeData();
  LoadInAppData();
  if (!Game().m_bIsUseBackendData) LoadInGameDatas();
}

void DataManager::LoadInGameDatas() {
  for (const LoadStep step : kLocalSteps) (this->*step)();
  // Set before the event is raised, so listeners already see the tables as loaded. If a step
  // throws, neither happens.
  m_bIsLoadInGameData = true;
  OnInGameDataLoaded.Raise();
}

void DataManager::StartLoadDataQueue() {
  if (!Game().m_bIsUseBackendData || m_dataLoadingState != ELoadingQueueState::Stopped) return;
  SetupLoadQueue();
  m_dataLoadingState = ELoadingQueueState::Running;
}

void DataManager::SetupLoadQueue() {
  // Filling the queue does not start it; StartLoadDataQueue switches to Running afterwards.
  m_dataLoadingState = ELoadingQueueState::Stopped;
  for (const LoadStep step : kQueuedSteps) m_LoadInGameDataQueue.push_back([this, step] { (this->*step)(); });
  // Has to stay the last entry, because it declares every table loaded. With the 22 table steps,
  // an empty queue grows to 23 entries.
  m_LoadInGameDataQueue.push_back([this] {
    m_bIsLoadInGameData = true;
    Game().UserManager().StartLoadDataQueue();
  });
  m_curLoadingCount = 0;
  m_maxLoadingCount = static_cast<int>(m_LoadInGameDataQueue.size());
}

void DataManager::OnFrame() {
  if (m_dataLoadingState != ELoadingQueueState::Running) return;
  // The queue stops one frame after its last step: 23 steps take 23 frames, and the 24th finds
  // nothing left. As the state starts out as Running, this also stops a manager whose queue was
  // never filled.
  if (m_LoadInGameDataQueue.empty()) {
    m_dataLoadingState = ELoadingQueueState::Stopped;
    return;
  }
  const Action step = std::move(m_LoadInGameDataQueue.front());
  // Removed before it runs, so a step that throws is not run again on the next frame.
  m_LoadInGameDataQueue.pop_front();
  step();
  // Progress comes from what is left: after the first of 23 steps, 23 - 22 = 1.
  m_curLoadingCount = m_maxLoadingCount - static_cast<int>(m_LoadInGameDataQueue.size());
}

void DataManager::LoadUserInfo() {
  UserManager& player = Game().UserManager();
  player.LoadUserInfo();
  player.LoadGoodsInfo();
  player.LoadMatchData();
  player.LoadStickDataList();
  player.LoadFoodDataList();
  player.LoadGasDataList();
  player.LoadAccDataList();
  player.LoadSkillDataList();
  player.LoadEmojiDataList();
  player.LinkEquipment();
}

void DataManager::ManagerReset() { throw std::logic_error("DataManager::ManagerReset is not implemented"); }
void DataManager::ManagerRelease() { throw std::logic_error("DataManager::ManagerRelease is not implemented"); }

}  // namespace skewer
