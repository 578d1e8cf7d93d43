#include "player/user_manager.h"

#include <algorithm>

#include "base/log.h"
#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "framework/language/localize.h"
#include "framework/time_manager.h"
#include "platform/application.h"
#include "platform/backend.h"
#include "player/action.h"
#include "player/storage/back_end_game_infomation.h"
#include "player/storage/local_files.h"
#include "player/wallet.h"
#include "services/backend/back_end_manager.h"
#include "services/backend/back_end_ranking.h"
#include "services/backend/back_end_social.h"
#include "services/notification/ui_server_notification_canvas.h"
#include "ui/common/goods/goods_counters.h"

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

void Tell(const std::vector<Completion<>>& undone) {
  for (const Completion<>& told : undone) told();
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
  m_saved.clear();
  m_committing.clear();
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
  // What the files hold may be older than what the player was shown, so nothing is read until the journal is done.
  m_unfinishedCommit = local_files::FinishInterruptedCommit();
  m_unreadableFile.clear();
  if (const auto unreadable = local_files::TakeUnreadable()) m_unreadableFile = unreadable->path;
  if (m_unfinishedCommit != SaveProblem::None) return;
  {
    // The files that a first start lacks are written in one commit.
    PlayerAction writesTheMissing;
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
    // A file that could not be read may still hold the player's progress, so nothing is written in its place, nor
    // anything else that would then be saved without it.
    if (const auto unreadable = local_files::TakeUnreadable()) {
      m_unfinishedCommit = unreadable->problem;
      m_unreadableFile = unreadable->path;
    }
  }
  if (m_unfinishedCommit != SaveProblem::None) {
    ResetRecords();
    GrantDefaultItems();
    return;
  }
  LinkEquipment();
  // The ladder's file may not be there yet, and then the defaults are what the next start finds too.
  for (const BackEndData* record : Records()) KeepAsSaved(*record);
}

void UserManager::LoadAtLocal(BackEndData& record) {
  // The ladder gets its first file from its screen, together with its first reset.
  if (!local_files::Read(record) && &record != &m_UserRewardAdData) Save(record);
}

void UserManager::Save(BackEndData& record) {
  if (m_openActions == 0) return Commit({.records = {&record}});
  AddOnce(m_action.records, &record);
}

void UserManager::CloseAction(bool unwinding) {
  if (unwinding) m_action.abandoned = true;
  if (--m_openActions != 0) return;
  Gathered gathered = std::exchange(m_action, {});
  if (!gathered.abandoned) return Commit(std::move(gathered));
  log::Warning("An action was left by an exception, and nothing of it is saved");
  Undo(gathered.records, SaveProblem::None);
  Tell(gathered.onUndone);
  gathered.onDurable(false);
}

void UserManager::KeepAsSaved(const BackEndData& record) { KeepAsSaved(record, local_files::CopyOf(record)); }

void UserManager::KeepAsSaved(const BackEndData& record, Json copy) { m_saved[&record] = std::move(copy); }

void UserManager::Undo(const std::vector<BackEndData*>& records, SaveProblem problem, const std::string& notice) {
  for (BackEndData* record : records) {
    if (const auto saved = m_saved.find(record); saved != m_saved.end()) local_files::PutBack(*record, saved->second);
  }
  LinkEquipment();
  if (problem == SaveProblem::None) return;
  m_failedSinceConfirm = true;
  // The storage tells of a stale save itself, and shows the rows that the server holds in its place.
  if (!notice.empty() && problem != SaveProblem::Stale) TellUnsaved(problem, notice);
  RefreshGoodsCounters();
}

void UserManager::Commit(Gathered gathered) {
  auto& records = gathered.records;
  if (!UsesBackend()) {
    // Nothing may be written over files that a journal still has to complete.
    if (m_unfinishedCommit != SaveProblem::None) {
      Undo(records, SaveProblem::None);
      Tell(gathered.onUndone);
      return gathered.onDurable(false);
    }
    const SaveProblem problem = records.empty() ? SaveProblem::None : local_files::WriteTogether(records);
    if (problem == SaveProblem::None) {
      for (const BackEndData* record : records) KeepAsSaved(*record);
    } else {
      Undo(records, problem, gathered.failureNotice);
      Tell(gathered.onUndone);
    }
    return gathered.onDurable(problem == SaveProblem::None);
  }

  const auto isRead = [this](const BackEndData* record) { return Holds(m_readRecords, record); };
  std::erase_if(records, [&](const BackEndData* record) {
    if (isRead(record)) return false;
    log::Debug("{} is not saved, because it has not been read", record->tableName);
    return true;
  });
  // Each goes at once: the queue keeps their order, and stopping it for quitting sends what it holds.
  Sent& sent = m_committing.emplace_back(Sent{.id = ++m_lastCommit,
                                              .records = std::move(records),
                                              .receipts = std::move(gathered.receipts),
                                              .onDurable = std::move(gathered.onDurable),
                                              .onUndone = std::move(gathered.onUndone),
                                              .failureNotice = std::move(gathered.failureNotice)});
  for (std::string& receipt : sent.receipts) m_unsettled.push_back({receipt, sent.records});

  // The records of the receipts come first, so that they stay with them should the commit need more than one request.
  std::vector<BackEndData*> sending;
  std::vector<std::string> receipts;
  for (const Unsettled& unsettled : m_unsettled) {
    receipts.push_back(unsettled.receipt);
    for (BackEndData* record : unsettled.records) AddOnce(sending, record);
  }
  for (BackEndData* record : sent.records) AddOnce(sending, record);
  // Those whose last save went unanswered go along too, so that a later action cannot save a part of one that may yet
  // arrive. Not one that the server refused, which has been put back as it was saved.
  for (BackEndData* record : Records()) {
    if (Storage().IsUnsaved(*record) && !Storage().IsRefused(*record) && Holds(m_readRecords, record))
      AddOnce(sending, record);
  }
  sent.records = sending;
  sent.receipts = receipts;
  const int id = sent.id;
  if (sending.empty() && receipts.empty()) return Answered(id, SaveProblem::None);
  for (const BackEndData* record : sending) sent.copies.push_back(local_files::CopyOf(*record));
  Storage().SaveTogether(sending, receipts, {this, [this, id](SaveProblem problem) { Answered(id, problem); }});
}

void UserManager::Answered(int id, SaveProblem problem) {
  const auto found = std::ranges::find(m_committing, id, &Sent::id);
  if (found == m_committing.end()) return;
  Sent sent = std::move(*found);
  m_committing.erase(found);
  const auto isOfThis = [&](const Unsettled& unsettled) {
    return std::ranges::find(sent.receipts, unsettled.receipt) != sent.receipts.end();
  };
  if (problem == SaveProblem::None) {
    for (std::size_t i = 0; i < sent.copies.size(); ++i) KeepAsSaved(*sent.records[i], std::move(sent.copies[i]));
    std::erase_if(m_unsettled, isOfThis);
  } else if (problem == SaveProblem::Unreachable) {
    // It may yet have arrived, so it stays in memory and goes again with the next commit.
    m_failedSinceConfirm = true;
  } else {
    // The server answered that it keeps none of it: the goods of its receipts are owed again, at the next settling.
    std::erase_if(m_unsettled, isOfThis);
    for (const std::string& receipt : sent.receipts) m_grantedReceipts.erase(receipt);
    // A later commit of the same records that is still on its way carries this one's changes too. Should it arrive,
    // the server has them until the next commit of those records, which sends them as they are now, put back.
    Undo(sent.records, problem, sent.failureNotice);
    for (const BackEndData* record : sent.records) {
      if (m_saved.contains(record)) Storage().ForgetFailure(*record);
    }
    Tell(sent.onUndone);
  }
  sent.onDurable(problem == SaveProblem::None);
}

void UserManager::TellUnsaved(SaveProblem problem, const std::string& notice) {
  // The server inside the game keeps its database in the data folder, so what stops it can be seen from here.
  const std::string& server = Application::Settings().serverIdentity;
  if (problem == SaveProblem::ServerFault && (server.empty() || server == "embedded")) {
    problem = ProblemOfFolder(Application::DataFolder());
  }
  Game().UIServerNotificationCanvas().ShowPopup(Localize(notice, Localize(ReasonKey(problem)))).ShowOkFunc();
}

void UserManager::ShowUnfinishedCommit() {
  m_unfinishedCommitShown = true;
  const Completion<> again(this, [this] { TryUnfinishedCommitAgain(); });
  const Completion<> quit(this, [] { Game().Quit_APP(); });
  Game()
      .UIServerNotificationCanvas()
      .ShowPopup(
          m_unreadableFile.empty()
              ? Localize("ui_notification_save_unfinished", Localize(ReasonKey(m_unfinishedCommit)))
              : Localize("ui_notification_save_unreadable", Localize(ReasonKey(m_unfinishedCommit)), m_unreadableFile))
      .ShowOkFunc(again, "ui_button_try_again", true)
      .ShowCancleFunc(quit, "ui_button_exit");
}

void UserManager::TryUnfinishedCommitAgain() {
  Init();
  m_unfinishedCommitShown = false;
  if (m_unfinishedCommit != SaveProblem::None) return;
  Game().UIServerNotificationCanvas().ClosePopUp();
  // The screens so far showed a new player's defaults.
  Game().Restart_APP();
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
  if (!m_bIsLoadBackEndData) return;
  PlayerAction action;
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

void UserManager::ConfirmSaves(Completion<bool> done, std::string failureNotice) {
  if (!UsesBackend()) return done(!std::exchange(m_failedSinceConfirm, false));
  Gathered again{.records = {&m_UserPackageData}, .failureNotice = std::move(failureNotice)};
  for (BackEndData* record : Records()) {
    if (Storage().IsUnsaved(*record)) again.records.push_back(record);
  }
  // Commits go in order, so when this one is answered, all earlier ones have been.
  again.onDurable = {this, [this, done](bool) {
                       const bool failed = std::exchange(m_failedSinceConfirm, false);
                       done(!failed && m_unsettled.empty() &&
                            std::ranges::none_of(
                                Records(), [this](const BackEndData* record) { return Storage().IsUnsaved(*record); }));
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
      KeepAsSaved(*record);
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
  if (m_unfinishedCommit != SaveProblem::None && !m_unfinishedCommitShown) ShowUnfinishedCommit();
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
    // A claim that waits for its goods is told that they stay owed; at a start nobody waits.
    if (!result.IsSuccess() && done) {
      const bool fault = result.ErrorCode() == backend_error::kServerFault;
      TellUnsaved(fault ? SaveProblem::ServerFault : SaveProblem::Unreachable, "ui_notification_claim_unsaved");
    }
    // What was paid is told once every receipt's commit has been answered, and only what they saved.
    struct Settling {
      Paid paid;
      int unanswered = 1;
    };
    const auto settling = std::make_shared<Settling>();
    const auto answered = [settling, done] {
      if (--settling->unanswered == 0) done(settling->paid);
    };
    for (const BackendRow& receipt : result.Rows()) {
      const std::string key = receipt.TextOr("inDate");
      if (key.empty() || !m_grantedReceipts.insert(key).second) continue;
      PlayerAction action;
      // The server keeps the receipt until a commit settles it, so nothing of the claim is lost.
      action.TellFailureAs("ui_notification_claim_unsaved");
      ++settling->unanswered;
      std::optional<std::pair<int, std::int64_t>> paid;
      try {
        const int goodsId = receipt.Int("ItemID");
        const std::int64_t count = receipt.Long("itemCount");
        // A receipt is settled only by the commit that grants its goods; one that grants nothing stays for the
        // operator.
        // A count past what a wallet holds is the server's fault, and pays nothing.
        if (count > 0 && wallet::IsHoldable(count) && wallet::AddById(goodsId, count)) {
          action.Settle(key);
          paid.emplace(goodsId, count);
        } else {
          log::Warning("A receipt of {} pays nothing: {} of item {}, which is no goods item", receipt.TextOr("claim"),
                       count, goodsId);
        }
      } catch (const JsonError& error) {
        log::Warning("A receipt of {} pays nothing: {}", receipt.TextOr("claim"), error.what());
      }
      action.OnDurable({this, [settling, answered, paid](bool saved) {
                          if (saved && paid) settling->paid.push_back(*paid);
                          answered();
                        }});
    }
    answered();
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
