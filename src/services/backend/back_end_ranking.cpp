/*
 * Reads ranking boards and their entries, sends the player's values and claims rank rewards. The
 * board list has to be fetched first, because PushMatchRecord and the GetMyRank without arguments
 * take their boards from it and do nothing while it is empty. Real-time and classic reads fill the
 * same lists, so the answer handled last decides what these hold. Rewards are kept in a list of
 * their own.
 */
#include "services/backend/back_end_ranking.h"

#include "base/log.h"
#include "base/text.h"
#include "framework/game_manager.h"
#include "platform/backend.h"
#include "player/user_manager.h"

namespace skewer {

void BackEndRanking::SetupRTRankList(Completion<> action, Completion<> failedFunc) {
  Send(calls::GetRTRankList{}, [=, this](const BackendResult& result) {
    log::Debug("Setup RT RankList Status : {}", result.ToString());
    if (!result.IsSuccess()) {
      log::Debug("Failed Setup RT RankList : {}", result.ToString());
      // This event carries only the error, so failedFunc has to be run separately, after the
      // listeners. The success event takes the action along with it.
      OnGetRankListFailed.Raise(result.ErrorCode());
      return failedFunc();
    }
    KeepBoards(result);
    OnGetRankListSuccess.Raise(action);
  });
}

void BackEndRanking::SetupRankList(Completion<> action) {
  // Request runs KeepBoards before it raises the success event, so listeners find the new boards
  // in place.
  Request(calls::GetRankList{}, OnGetRankListSuccess, action, OnGetRankListFailed,
          [this](const BackendResult& result) { KeepBoards(result); });
}

// The whole list is rebuilt, so references to earlier boards do not survive. Reward is not read
// from the rows and stays empty.
void BackEndRanking::KeepBoards(const BackendResult& result) {
  BackEndRankList.clear();
  for (const BackendRow& row : result.Rows()) {
    BackEndRankList.push_back({.Date = row.TextOr("date"),
                               .Table = row.TextOr("table"),
                               .Column = row.TextOr("column"),
                               .Range = row.TextOr("range"),
                               .inDate = row.TextOr("inDate"),
                               .UUID = row.TextOr("uuid"),
                               .Order = row.TextOr("order"),
                               .Title = row.TextOr("title"),
                               .ExtraDataColumn = row.TextOr("extraDataColumn"),
                               .ExtraDataType = row.TextOr("extraDataType")});
  }
}

void BackEndRanking::GetRTRankByUuid(const std::string& uuid, int limit, int offset, Completion<> action,
                                     Completion<> failedFunc) {
  ReadPage(calls::GetRTRankByUuid{uuid, limit, offset}, action, failedFunc);
}

void BackEndRanking::GetRankByUuid(const std::string& uuid, int limit, int offset, Completion<> action) {
  ReadPage(calls::GetRankByUuid{uuid, limit, offset}, action);
}

void BackEndRanking::GetMyRTRank(const std::string& uuid, int gap, Completion<> action, Completion<> failedFunc) {
  ReadOwnRank(calls::GetMyRTRank{uuid, gap}, action, failedFunc);
}

void BackEndRanking::GetMyRank(const std::string& uuid, int gap, Completion<> action) {
  ReadOwnRank(calls::GetMyRank{uuid, gap}, action);
}

void BackEndRanking::GetMyRank() {
  if (BackEndRankList.empty()) return;
  log::Debug("UUID : {}", BackEndRankList.front().UUID);
  // A gap of 0 asks for the player's entry without neighbours. No action is passed, so the outcome
  // is told through OnGetMyRankSuccess or OnGetMyRankFailed.
  GetMyRTRank(BackEndRankList.front().UUID, 0, {});
}

void BackEndRanking::GetRankByScore(const std::string& uuid, std::int64_t score) {
  Send(calls::GetRankByScore{uuid, score});
}

// Unlike ReadOwnRank, a page read raises no event and leaves TotalCount alone, so only the
// caller's continuations learn of it.
void BackEndRanking::ReadPage(BackendCall call, Completion<> action, Completion<> failedFunc) {
  Send(std::move(call), [=, this](const BackendResult& result) {
    if (!result.IsSuccess()) return failedFunc();
    KeepEntries(result);
    action();
  });
}

void BackEndRanking::ReadOwnRank(BackendCall call, Completion<> action, Completion<> failedFunc) {
  Send(std::move(call), [=, this](const BackendResult& result) {
    if (!result.IsSuccess()) {
      OnGetMyRankFailed.Raise(result.ErrorCode());
      return failedFunc();
    }
    KeepEntries(result);
    // A missing or unreadable count becomes 0, so that the count of an earlier board is not left
    // beside the new entries. It is set before the event, for listeners that show both.
    TotalCount = ParseNumber<int>(BackendRow(result.Body()).TextOr("totalCount")).value_or(0);
    OnGetMyRankSuccess.Raise(action);
  });
}

void BackEndRanking::KeepEntries(const BackendResult& result) {
  BackEndRankDetailList.clear();
  for (const BackendRow& row : result.Rows()) {
    BackEndRankDetailList.push_back({.NickName = row.TextOr("nickname"),
                                     .Score = row.TextOr("score"),
                                     .Rank = row.TextOr("rank"),
                                     .Index = row.TextOr("index"),
                                     .GamerinDate = row.TextOr("gamerInDate"),
                                     .GamerID = row.TextOr("gamer_id")});
  }
}

void BackEndRanking::PushMatchRecord() {
  for (const BackEndRankListData& board : BackEndRankList) {
    const auto value = Game().UserManager().m_UserMatchData.RankedValue(board.Column);
    // A board whose column has no value in the match data is passed over. Each of the others gets
    // its own request, so two boards that rank the same column lead to two updates.
    if (value) UpdateRTRankTable(board.Table, board.Column, *value, board.inDate);
  }
}

void BackEndRanking::UpdateRTRankTable(const std::string& table, const std::string& column, std::int64_t value,
                                       const std::string& inDate) {
  Send(calls::UpdateRTRankTable{table, column, value, inDate});
}

void BackEndRanking::GetRankRewardList() {
  Send(calls::GetRankRewardList{}, [this](const BackendResult& result) {
    if (!result.IsSuccess()) return;
    try {
      // The list is assigned only after ReadPosts has returned, so an answer that throws JsonError
      // leaves the old rewards in place. The catch is needed here because this read does not go
      // through Request, which has its own.
      RankRewardDataList = ReadPosts(result.Rows(), PT_RANK_REWARD);
    } catch (const JsonError& error) {
      log::Warning("The rank rewards cannot be read: {}", error.what());
    }
  });
}

void BackEndRanking::ReceiveRankReward(const std::string& inDate, Completion<> action,
                                       Completion<const std::string&> failed) {
  Send(calls::ReceiveRankReward{inDate}, [=, this](const BackendResult& result) {
    if (!result.IsSuccess()) {
      log::Debug("Failed ReceiveRankReward {}", result.ErrorCode());
      return failed(result.ErrorCode());
    }
    log::Debug("Success ReceiveRankReward");
    // The post leaves the list before the action runs, so a view that the action redraws no longer
    // shows it. A refused claim has returned earlier and keeps its post.
    RemovePost(RankRewardDataList, inDate);
    action();
  });
}

}  // namespace skewer
