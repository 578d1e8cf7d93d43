#pragma once

#include <cstdint>

#include "services/backend/back_end_service.h"
#include "services/backend/post_data.h"

namespace skewer {

// Describes one board. Whatever the backend does not send is empty.
struct BackEndRankListData {
  std::string Date;
  // The saved table and its ranked column.
  std::string Table;
  std::string Column;
  std::string Reward;
  std::string Range;
  std::string inDate;
  // Names the board in the reads.
  std::string UUID;
  std::string Order;
  std::string Title;
  std::string ExtraDataColumn;
  std::string ExtraDataType;
};

// One entry of a board.
struct BackEndRankDetailData {
  std::string NickName;
  std::string Score;
  std::string Rank;
  std::string Index;
  // The key of its owner's account, for reading that player's profile.
  std::string GamerinDate;
  std::string ExtraData;
  std::string GamerID;
};

// The ranking boards. A read that fails changes nothing, and runs its `failedFunc`, if it has one, in place of its
// continuation.
class BackEndRanking final : public BackEndService {
 public:
  // Fetches `BackEndRankList`.
  void SetupRTRankList(Completion<> action, Completion<> failedFunc = {});
  void SetupRankList() { SetupRTRankList({}); }
  // Both refill `BackEndRankDetailList`: with a page, or with the player's entry and up to `gap` on each side of it.
  void GetRTRankByUuid(const std::string& uuid, int limit, int offset, Completion<> action,
                       Completion<> failedFunc = {});
  void GetMyRTRank(const std::string& uuid, int gap, Completion<> action, Completion<> failedFunc = {});
  // The player's entry on the first board.
  void GetMyRank();

  // Sends the player's match record to each held board that ranks one of its columns.
  void PushMatchRecord();
  void UpdateRTRankTable(const std::string& table, const std::string& column, std::int64_t value,
                         const std::string& inDate);
  // Sends a fixed value, for trying out a server.
  void UpdateRTRankTable() { UpdateRTRankTable("Ranking", "BattleRank", 300, ""); }

  void GetRankRewardList();
  // `failed` is told the error of a claim that the server did not grant.
  void ReceiveRankReward(const std::string& inDate, Completion<> action, Completion<const std::string&> failed = {});

  // The same reads for the classic boards, which are not updated in real time.
  void SetupRankList(Completion<> action);
  void GetRankByUuid(const std::string& uuid, int limit, int offset, Completion<> action);
  void GetMyRank(const std::string& uuid, int gap, Completion<> action);
  void GetRankByScore(const std::string& uuid, std::int64_t score);

  SuccessEvent OnGetRankListSuccess;
  ErrorEvent OnGetRankListFailed;
  SuccessEvent OnGetMyRankSuccess;
  ErrorEvent OnGetMyRankFailed;

  std::vector<BackEndRankListData> BackEndRankList;
  // Best first. Copy what must outlast the next read.
  std::vector<BackEndRankDetailData> BackEndRankDetailList;
  std::vector<PostData> RankRewardDataList;
  // The entries on the board of the last read of the player's own rank.
  int TotalCount = 0;

 private:
  void KeepBoards(const BackendResult& result);
  void KeepEntries(const BackendResult& result);
  void ReadPage(BackendCall call, Completion<> action, Completion<> failedFunc = {});
  void ReadOwnRank(BackendCall call, Completion<> action, Completion<> failedFunc = {});
};

}  // namespace skewer
