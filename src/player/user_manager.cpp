#include "player/user_manager.h"

#include <algorithm>

#include "base/log.h"
#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "framework/time_manager.h"
#include "platform/backend.h"
#include "player/action.h"
#include "player/storage/back_end_game_infomation.h"
#include "player/storage/local_files.h"
#include "player/wallet.h"
#include "services/backend/back_end_manager.h"
#include "services/backend/back_end_ranking.h"
#include "services/backend/back_end_social.h"

namespace skewer {
namespace {

bool UsesBackend() { return Game().m_bIsUseBackendData; }

template <typename Record>
bool Holds(const std::vector<Record*>& records, const BackEndData* record) {
  return std::ranges::find(records, record) != records.end();
}

void AddOnce(std::vector<BackEndData*>& records, BackEndData* record) {
  if (!Holds(records, record)) records.push_back(record);
}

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
  m_unsettled.clear();
  m_grantedReceipts.clear();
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
  local_files::FinishInterruptedCommit();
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
  if (m_openActions == 0) return Commit({.records = {&record}});
  AddOnce(m_action.records, &record);
}

void UserManager::CloseAction() {
  if (--m_openActions == 0) Commit(std::exchange(m_action, {}));
}

void UserManager::Commit(Gathered gathered) {
  auto& records = gathered.records;
  if (!UsesBackend()) {
    // Those whose last write failed go along, so that no action is ever found half written.
    for (BackEndData* record : m_unwritten) AddOnce(records, record);
    const bool written = records.empty() || local_files::WriteTogether(records);
    m_unwritten = written ? std::vector<BackEndData*>() : records;
    return gathered.onDurable(written);
  }

  const auto isRead = [this](const BackEndData* record) { return Holds(m_readRecords, record); };
  std::erase_if(records, [&](const BackEndData* record) {
    if (isRead(record)) return false;
    log::Debug("{} is not saved, because it has not been read", record->tableName);
    return true;
  });
  for (std::string& receipt : gathered.receipts) m_unsettled.push_back({std::move(receipt), records});

  // The records of the receipts come first, so that they stay with them should the commit need more than one request.
  std::vector<BackEndData*> own = std::exchange(records, {});
  std::vector<std::string> receipts;
  for (const Unsettled& unsettled : m_unsettled) {
    receipts.push_back(unsettled.receipt);
    for (BackEndData* record : unsettled.records) AddOnce(records, record);
  }
  for (BackEndData* record : own) AddOnce(records, record);
  // Those whose last save failed go along too, as locally, so that a later action cannot save a part of a failed one.
  // Not one that the server refused for good, which would take every later commit down with it.
  for (BackEndData* record : Records()) {
    if (Storage().IsUnsaved(*record) && !Storage().IsRefused(*record) && isRead(record)) AddOnce(records, record);
  }
  if (records.empty() && receipts.empty()) return gathered.onDurable(true);
  const auto onAnswer = [this, receipts, onDurable = gathered.onDurable](bool saved) {
    if (saved)
      std::erase_if(m_unsettled, [&](const Unsettled& unsettled) {
        return std::ranges::find(receipts, unsettled.receipt) != receipts.end();
      });
    onDurable(saved);
  };
  Storage().SaveTogether(records, receipts, {this, onAnswer});
}

void UserManager::RetryLocalWrites() {
  if (!m_unwritten.empty()) Commit({});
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
  Gathered again{.records = {&m_UserPackageData}};
  for (BackEndData* record : Records()) {
    if (Storage().IsUnsaved(*record)) again.records.push_back(record);
  }
  // The queue keeps its order, so when this commit is answered, all earlier ones have been.
  again.onDurable = {this, [this, done](bool) {
                       done(m_unsettled.empty() && std::ranges::none_of(Records(), [this](const BackEndData* record) {
                              return Storage().IsUnsaved(*record);
                            }));
                     }};
  Commit(std::move(again));
}

void UserManager::StartLoadDataQueue() {
  if (!UsesBackend() || m_bIsLoadBackEndData) return;
  m_curLoadingCount = 0;
  m_maxLoadingCount = kRecordCount;
  m_readRecords.clear();
  // Ahead of the reads, so that they find what an earlier run could not send.
  Storage().SendUnsentSaves();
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
  SettleReceipts();
}

void UserManager::SettleReceipts(Completion<const Paid&> done) {
  if (!UsesBackend() || !Holds(m_readRecords, &m_UserGoodsData)) return done({});
  constexpr int kMostReceipts = 16;
  Storage().ReadRows(calls::kReceiptTable, kMostReceipts, [this, done](const BackendResult& result) {
    Paid paid;
    for (const BackendRow& receipt : result.Rows()) {
      const std::string key = receipt.TextOr("inDate");
      if (key.empty() || !m_grantedReceipts.insert(key).second) continue;
      PlayerAction action;
      action.Settle(key);
      try {
        const int goodsId = receipt.Int("ItemID");
        const std::int64_t count = receipt.Long("itemCount");
        if (count > 0 && wallet::AddById(goodsId, count)) paid.emplace_back(goodsId, count);
      } catch (const JsonError& error) {
        log::Warning("A receipt of {} pays nothing: {}", receipt.TextOr("claim"), error.what());
      }
    }
    done(paid);
  });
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
