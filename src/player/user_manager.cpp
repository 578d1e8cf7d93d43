#include "player/user_manager.h"

#include <algorithm>

#include "base/log.h"
#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "framework/time_manager.h"
#include "player/storage/back_end_game_infomation.h"
#include "player/storage/local_files.h"
#include "services/backend/back_end_manager.h"
#include "services/backend/back_end_ranking.h"
#include "services/backend/back_end_social.h"

namespace skewer {
namespace {

bool UsesBackend() { return Game().m_bIsUseBackendData; }

template <typename... Records>
void StartAfresh(Records&... records) {
  ((records = Records(), records.Init()), ...);
}

}  // namespace

void UserManager::Init() {
  ResetRecords();
  GrantDefaultItems();
  if (!UsesBackend()) LoadDataAtLocal();
}

void UserManager::Release() {
  m_bIsLoadBackEndData = m_bIsStartBackEndDataFinishedFunc = false;
  m_curLoadingCount = 0;
  m_readRecords.clear();
  Storage().Release();
  // The tables' default items stay out, as they do for an account made before the tables were first read.
  ResetRecords();
}

std::array<BackEndData*, UserManager::kRecordCount> UserManager::Records() {
  return {&m_UserInfoData,         &m_UserGoodsData,   &m_UserMatchData,     &m_UserStoreData,
          &m_UserStickData,        &m_UserAccData,     &m_UserGasData,       &m_UserFoodData,
          &m_UserSkillData,        &m_UserEmojiData,   &m_UserMedalData,     &m_UserRewardAdData,
          &m_UserMatchMapData,     &m_UserPackageData, &m_UserGoldRushData,  &m_UserMagicPowerData,
          &m_UserMatchAgilityData, &m_UserMissionData, &m_UserAttendanceData};
}

UserItemDataList* UserManager::ItemList(EITEM_TYPE kind) {
  UserItemDataList* const lists[] = {&m_UserStickData, &m_UserAccData,   &m_UserGasData,  &m_UserFoodData,
                                     &m_UserSkillData, &m_UserEmojiData, &m_UserMedalData};
  const auto found = std::ranges::find(lists, kind, &UserItemDataList::Kind);
  return found == std::end(lists) ? nullptr : *found;
}

void UserManager::ResetRecords() {
  StartAfresh(m_UserInfoData, m_UserGoodsData, m_UserMatchData, m_UserStickData, m_UserAccData, m_UserGasData,
              m_UserFoodData, m_UserSkillData, m_UserEmojiData, m_UserMedalData, m_UserStoreData, m_UserGoldRushData,
              m_UserMagicPowerData, m_UserMatchAgilityData, m_UserMatchMapData, m_UserRewardAdData, m_UserPackageData,
              m_UserMissionData, m_UserAttendanceData);
  LinkEquipment();
}

void UserManager::GrantDefaultItems() {
  for (const EITEM_TYPE kind : {IT_STICK, IT_ACC, IT_GAS, IT_FOOD, IT_EMOJI, IT_SKILL}) {
    UserItemDataList& list = *ItemList(kind);
    for (const ItemDataBase* item : Game().DataManager().GetIsDeffalutItem(kind)) {
      list.AddItem(item->id, 1);
      if (OwnedItem* equipment = m_UserInfoData.Equipment(kind)) *equipment = list.FindItemData(item->id);
    }
  }
}

void UserManager::LinkEquipment() {
  const auto link = [this](OwnedItem& slot, EITEM_TYPE kind) {
    if (const OwnedItem owned = slot ? ItemList(kind)->FindItemData(slot->id) : nullptr) slot = owned;
  };
  for (const EITEM_TYPE kind : {IT_STICK, IT_ACC, IT_GAS}) link(*m_UserInfoData.Equipment(kind), kind);
  for (OwnedItem& slot : m_UserInfoData.EquipSkillItemArr) link(slot, IT_SKILL);
}

void UserManager::LoadDataAtLocal() {
  LoadUserInfo();
  LoadGoodsInfo();
  LoadMatchData();
  LoadStickDataList();
  LoadFoodDataList();
  LoadGasDataList();
  LoadAccDataList();
  LoadSkillDataList();
  LoadEmojiDataList();
  LoadRewardAdData();
  LoadPackageData();
  LoadMatchMapData();
  LoadStoreData();
  LoadUserGoldRushData();
  LoadUserAgilityData();
  LoadUserMatchSkillData();
  LoadMedalData();
  LinkEquipment();
}

void UserManager::LoadAtLocal(BackEndData& record) {
  // The ladder gets its first file from its screen, together with its first reset.
  if (!local_files::Read(record) && &record != &m_UserRewardAdData) Save(record);
}

void UserManager::Save(BackEndData& record) {
  if (!UsesBackend()) {
    std::erase(m_unwritten, &record);
    if (!local_files::Write(record)) m_unwritten.push_back(&record);
  } else if (std::ranges::find(m_readRecords, &record) == m_readRecords.end()) {
    log::Debug("{} is not saved, because it has not been read", record.tableName);
  } else {
    SaveToBackend(record);
  }
}

void UserManager::SaveToBackend(BackEndData& record, Completion<> onDone) {
  if (record.inDate.empty()) {
    Storage().InsertDataByAsncQueue(record, onDone);
  } else if (&record == &m_UserMissionData) {
    Storage().UpdateData(record, onDone);
  } else {
    Storage().UpdateDataByAsncQueue(record, onDone);
  }
}

void UserManager::RetryLocalWrites() {
  std::erase_if(m_unwritten, [](const BackEndData* record) { return local_files::Write(*record); });
}

void UserManager::SaveItemList(EITEM_TYPE kind) {
  if (UserItemDataList* list = ItemList(kind)) Save(*list);
}

void UserManager::SaveItemDataList(const std::vector<UserItemData>& itemList) {
  for (const EITEM_TYPE kind : {IT_STICK, IT_ACC, IT_GAS, IT_SKILL, IT_EMOJI, IT_FOOD}) {
    if (FindRow(itemList, &UserItemData::Item_Type, kind)) SaveItemList(kind);
  }
}

void UserManager::SaveAllDataByAsync() {
  RetryLocalWrites();
  if (!m_bIsLoadBackEndData) return;
  SaveUserInfo();
  SaveGoodsInfo();
  for (const EITEM_TYPE kind : {IT_STICK, IT_ACC, IT_GAS, IT_SKILL, IT_EMOJI, IT_FOOD}) SaveItemList(kind);
  SaveMatchData();
  SaveMedalDataList();
  SaveUserMatchMapData();
  SaveUserStoreData();
  SaveUserGoldRush();
  SaveUserMagicPower();
  SaveUserUserMatchAgility();
  SaveUserMission();
  SaveUserAttendance();
  // These two are saved whenever they change, so they only need another try after a failure.
  if (Storage().IsUnsaved(m_UserPackageData)) SaveUserPackageData();
  if (Storage().IsUnsaved(m_UserRewardAdData)) SaveUserRewardAdData();
}

void UserManager::ConfirmSaves(Completion<bool> done) {
  if (!UsesBackend()) {
    RetryLocalWrites();
    return done(m_unwritten.empty());
  }
  for (BackEndData* record : Records()) {
    if (Storage().IsUnsaved(*record)) Save(*record);
  }
  // The queue keeps its order, so when this save is answered, all earlier ones have been.
  const auto onLastAnswer = [this, done] {
    done(std::ranges::none_of(Records(), [this](const BackEndData* record) { return Storage().IsUnsaved(*record); }));
  };
  SaveToBackend(m_UserPackageData, {this, onLastAnswer});
}

void UserManager::StartLoadDataQueue() {
  if (!UsesBackend() || m_bIsLoadBackEndData) return;
  m_curLoadingCount = 0;
  m_maxLoadingCount = kRecordCount;
  m_readRecords.clear();
  for (BackEndData* record : Records()) {
    const Completion<> onRead(this, [this, record] {
      m_readRecords.push_back(record);
      CheckLoadingCount();
    });
    if (record->IsPublic()) {
      Storage().LoadMyPublicDataByAsyncQueue(*record, onRead);
    } else {
      Storage().LoadPrivateDataByAsyncQueue(*record, onRead);
    }
  }
}

void UserManager::CheckLoadingCount() {
  if (++m_curLoadingCount >= m_maxLoadingCount) m_bIsStartBackEndDataFinishedFunc = true;
}

void UserManager::OnFrame() {
  if (!std::exchange(m_bIsStartBackEndDataFinishedFunc, false)) return;
  LinkEquipment();
  HandleBackEndDataLoaded();
  m_bIsLoadBackEndData = true;
}

void UserManager::HandleBackEndDataLoaded() {
  const BackEndManager& backend = Game().BackEndManager();
  const Ref<BackEndRanking> rankings = backend.BackEndRank;
  rankings->SetupRTRankList({rankings, [rankings] { rankings->PushMatchRecord(); }});
  backend.BackEndSocial->GetPostList();
  rankings->GetRankRewardList();
  RenewStaleMissions();
}

void UserManager::RenewStaleMissions() {
  auto& missions = m_UserMissionData.UserMissionDataList;
  if (m_UserMissionData.resetTimeStamp >= Game().TimeManager().GetTimeStamp() && !missions.empty()) return;

  m_UserMissionData.resetTimeStamp = Game().TimeManager().GetTimeStampAddDays(1);
  missions.clear();
  for (const MissionData& row : Game().DataManager().serializableMissionData.datas) missions.push_back({.id = row.id});
  SaveUserMission();
}

BackEndGameInfomation& UserManager::Storage() { return *Scenes::FindOnce(m_storage); }

}  // namespace skewer
