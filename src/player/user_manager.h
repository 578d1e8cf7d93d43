#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/json.h"
#include "platform/scene.h"
#include "player/records/daily_records.h"
#include "player/records/game_records.h"
#include "player/records/store_records.h"
#include "player/records/user_goods_data.h"
#include "player/records/user_info_data.h"
#include "player/save_problem.h"

namespace skewer {

class BackEndGameInfomation;
class PlayerAction;

// Keeps the player's records, on the backend or in local files. A screen changes a record in place and then calls that
// record's save; "player/wallet.h" and "player/belongings.h" do both for goods and items. Inside a `PlayerAction` the
// saves wait for the action's end and are committed together; outside one each save is a commit of its own.
class UserManager final : public Component {
 public:
  static constexpr int kRecordCount = 19;

  // Gives every record its defaults and, without the backend, reads the local files.
  void Init();
  // Forgets the account, so that the next one starts from the defaults.
  void Release();

  // Starts reading every record from the backend, unless they are local or already read.
  void StartLoadDataQueue();
  // What follows the last read: rankings, mail and the day's missions.
  void HandleBackEndDataLoaded();

  // The owned list of a kind from IT_STICK to IT_MEDAL; null for any other kind.
  UserItemDataList* ItemList(EITEM_TYPE kind);

  void SaveUserInfo() { Save(m_UserInfoData); }
  void SaveGoodsInfo() { Save(m_UserGoodsData); }
  void SaveMatchData() { Save(m_UserMatchData); }
  void SaveStickDataList() { Save(m_UserStickData); }
  void SaveAccDataList() { Save(m_UserAccData); }
  void SaveGasDataList() { Save(m_UserGasData); }
  void SaveFoodDataList() { Save(m_UserFoodData); }
  void SaveSkillDataList() { Save(m_UserSkillData); }
  void SaveEmojiDataList() { Save(m_UserEmojiData); }
  void SaveMedalDataList() { Save(m_UserMedalData); }
  void SaveUserStoreData() { Save(m_UserStoreData); }
  void SaveUserMatchMapData() { Save(m_UserMatchMapData); }
  void SaveUserPackageData() { Save(m_UserPackageData); }
  void SaveUserRewardAdData() { Save(m_UserRewardAdData); }
  void SaveUserGoldRush() { Save(m_UserGoldRushData); }
  void SaveUserMagicPower() { Save(m_UserMagicPowerData); }
  void SaveUserUserMatchAgility() { Save(m_UserMatchAgilityData); }
  void SaveUserMission() { Save(m_UserMissionData); }
  void SaveUserAttendance() { Save(m_UserAttendanceData); }
  // Does nothing for a kind without a list.
  void SaveItemList(EITEM_TYPE kind);
  // Saves, once each, the lists of the kinds that occur; medals do not count.
  void SaveItemDataList(const std::vector<UserItemData>& itemList);
  // For going to the background and quitting: one commit of every record that has been read from the backend. Locally
  // every commit is durable or undone at once, so nothing is left to save.
  void SaveAllDataByAsync();
  // Answers, once every commit so far has been answered, whether all of them have arrived since the last call. On the
  // backend the package record goes again with those whose last save went unanswered.
  // A failure of what goes again is told with that notice, as in `PlayerAction::TellFailureAs`.
  void ConfirmSaves(Completion<bool> done, std::string failureNotice = kSaveFailedNotice);
  // Whether an action's commit is still to be answered.
  bool IsCommitting() const { return !m_committing.empty(); }
  // Goods by id, and their amounts.
  using Paid = std::vector<std::pair<int, std::int64_t>>;
  // Grants the goods of every receipt of a claim that waits on the server, each in an action that settles it, and
  // then tells what was paid; when someone waits for that, a failure to read or save them is told to the player. A
  // receipt is paid once, however often this is asked; before the records are read, and without the backend, nothing
  // is.
  void SettleReceipts(Completion<const Paid&> done = {});

  // Each reads a local file. One that is missing or unreadable is replaced by the record as it stands, and an
  // unreadable one is set aside first. Missions and attendance exist only with the backend, so they are never read.
  void LoadDataAtLocal();
  void LoadUserInfo() { LoadAtLocal(m_UserInfoData); }
  void LoadGoodsInfo() { LoadAtLocal(m_UserGoodsData); }
  void LoadMatchData() { LoadAtLocal(m_UserMatchData); }
  void LoadStickDataList() { LoadAtLocal(m_UserStickData); }
  void LoadFoodDataList() { LoadAtLocal(m_UserFoodData); }
  void LoadGasDataList() { LoadAtLocal(m_UserGasData); }
  void LoadAccDataList() { LoadAtLocal(m_UserAccData); }
  void LoadSkillDataList() { LoadAtLocal(m_UserSkillData); }
  void LoadEmojiDataList() { LoadAtLocal(m_UserEmojiData); }
  void LoadRewardAdData() { LoadAtLocal(m_UserRewardAdData); }
  void LoadPackageData() { LoadAtLocal(m_UserPackageData); }
  void LoadMatchMapData() { LoadAtLocal(m_UserMatchMapData); }
  void LoadStoreData() { LoadAtLocal(m_UserStoreData); }
  void LoadUserGoldRushData() { LoadAtLocal(m_UserGoldRushData); }
  void LoadUserAgilityData() { LoadAtLocal(m_UserMatchAgilityData); }
  void LoadUserMatchSkillData() { LoadAtLocal(m_UserMagicPowerData); }
  void LoadMedalData() { LoadAtLocal(m_UserMedalData); }
  // Makes the equipment and skill slots share the owned entries of their ids, in place of the copies that were stored.
  void LinkEquipment();

  // Tells the player that what they just did could not be saved, and why; for one that the server inside the game could
  // not keep, why its folder cannot be written.
  void TellUnsaved(SaveProblem problem, const std::string& notice = kSaveFailedNotice);
  static constexpr char kSaveFailedNotice[] = "ui_notification_save_failed";

  // Every record, in the order they are read from the backend.
  std::array<BackEndData*, kRecordCount> Records();

  // The records have been read from the backend. Always false without it.
  bool m_bIsLoadBackEndData = false;
  int m_curLoadingCount = 0;
  int m_maxLoadingCount = kRecordCount;

  UserInfoData m_UserInfoData;
  UserGoodsData m_UserGoodsData;
  UserMatchData m_UserMatchData;
  UserStickDataList m_UserStickData;
  UserAccDataList m_UserAccData;
  UserGasDataList m_UserGasData;
  UserFoodDataList m_UserFoodData;
  UserSkillDataList m_UserSkillData;
  UserEmojiDataList m_UserEmojiData;
  UserMedalDataList m_UserMedalData;
  UserStoreData m_UserStoreData;
  UserMatchMapData m_UserMatchMapData;
  UserPackageData m_UserPackageData;
  UserRewardAdData m_UserRewardAdData;
  UserGoldRushData m_UserGoldRushData;
  UserMatchSkillData m_UserMagicPowerData;
  UserMatchAgilityData m_UserMatchAgilityData;
  UserMissionData m_UserMissionData;
  UserAttendanceData m_UserAttendanceData;

 protected:
  void OnFrame() override;

 private:
  friend class PlayerAction;

  // What the open action has gathered.
  struct Gathered {
    std::vector<BackEndData*> records;
    std::vector<std::string> receipts;
    Completion<bool> onDurable;
    std::vector<Completion<>> onUndone;
    // The notice of a failure, with the reason in its place; empty for none.
    std::string failureNotice = kSaveFailedNotice;
    // An exception left the action, so nothing of it is to be saved.
    bool abandoned = false;
  };
  // A commit sent to the backend and not yet answered, with the records as it sent them.
  struct Sent {
    int id = 0;
    std::vector<BackEndData*> records;
    std::vector<Json> copies;
    std::vector<std::string> receipts;
    Completion<bool> onDurable;
    std::vector<Completion<>> onUndone;
    std::string failureNotice;
  };
  // A receipt whose goods were granted in memory, and the records that must be saved with it.
  struct Unsettled {
    std::string receipt;
    std::vector<BackEndData*> records;
  };

  void OpenAction() { ++m_openActions; }
  void CloseAction(bool unwinding);
  // One atomic write, or one transaction, of all of them.
  void Commit(Gathered gathered);
  void Answered(int id, SaveProblem problem);
  // What the disk or the server holds of it now.
  void KeepAsSaved(const BackEndData& record);
  void KeepAsSaved(const BackEndData& record, Json copy);
  // Puts them back as they were last saved, and tells the player why unless `problem` is None.
  void Undo(const std::vector<BackEndData*>& records, SaveProblem problem,
            const std::string& notice = kSaveFailedNotice);
  void ShowUnfinishedCommit();
  void TryUnfinishedCommitAgain();
  void ResetRecords();
  void GrantDefaultItems();
  void LoadAtLocal(BackEndData& record);
  void Save(BackEndData& record);
  void CheckLoadingCount();
  void RenewStaleMissions();
  BackEndGameInfomation& Storage();

  Ref<BackEndGameInfomation> m_storage;
  bool m_bIsStartBackEndDataFinishedFunc = false;
  // Only these may be saved to the backend: any other would put defaults in place of the player's row.
  std::vector<const BackEndData*> m_readRecords;
  // Each record as the disk or the server holds it, to go back to when a commit of it fails.
  std::map<const BackEndData*, Json> m_saved;
  // Backend commits that have been sent and not yet answered, in order.
  std::vector<Sent> m_committing;
  int m_lastCommit = 0;
  // A commit failed since the last `ConfirmSaves`.
  bool m_failedSinceConfirm = false;
  // The journal of a local commit could not be completed at the start, or a saved file could not be read, so no file
  // may be read or written.
  SaveProblem m_unfinishedCommit = SaveProblem::None;
  // The file that could not be read, if that is what stopped the start.
  std::string m_unreadableFile;
  bool m_unfinishedCommitShown = false;
  int m_openActions = 0;
  Gathered m_action;
  // They go with every commit until one arrives, so that the goods are never saved without settling them.
  std::vector<Unsettled> m_unsettled;
  // The receipts granted in memory since the account's records were read.
  std::set<std::string> m_grantedReceipts;
};

}  // namespace skewer
