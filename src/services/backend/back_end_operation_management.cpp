/*
 * Reads events and notices from the backend and turns their rows into plain records. Each list is
 * replaced, not extended, after a successful answer, and the first read of either kind does so
 * before the caller's continuation runs. Notices may take two requests, where the first answer
 * supplies the key for the second.
 */
#include "services/backend/back_end_operation_management.h"

#include "base/log.h"
#include "framework/game_manager.h"
#include "player/storage/back_end_game_log.h"
#include "services/backend/back_end_manager.h"

namespace skewer {
namespace {

Publication ReadPublication(const BackendRow& row) {
  return {.uuid = row.TextOr("uuid"),
          .inDate = row.TextOr("inDate"),
          .title = row.TextOr("title"),
          .content = row.TextOr("content"),
          .author = row.TextOr("author"),
          .postingDate = row.TextOr("postingDate"),
          .isPublic = row.TextOr("isPublic"),
          .linkUrl = row.TextOr("linkUrl"),
          .linkButtonName = row.TextOr("linkButtonName")};
}

}  // namespace

void BackEndOperationManagement::EventList(int limit, Completion<> successFunc, Completion<> failedFunc) {
  const auto onAnswer = [=, this](const BackendResult& result) {
    if (!result.IsSuccess()) {
      Game().BackEndManager().BackEndGameLog->LogAdd("Failed EventList" + result.ErrorCode());
      return failedFunc();
    }
    BackEndEventDatas.clear();
    for (const BackendRow& row : result.Rows()) {
      // The braces fill the Publication base first and then the event's own fields in the order of
      // their declaration, so a field moved in the struct must move here as well.
      BackEndEventDatas.push_back({ReadPublication(row), row.TextOr("startDate"), row.TextOr("endDate"),
                                   row.TextOr("contentImageKey"), row.TextOr("popUpImageKey")});
    }
    successFunc();
  };
  Backend().Enqueue(calls::GetEventList{limit}, {this, onAnswer});
}

void BackEndOperationManagement::NoticeList(int limit, int limit2, Completion<> successFunc, Completion<> failedFunc) {
  Send(calls::GetNoticeList{.limit = limit}, [=, this](const BackendResult& result) {
    if (!result.IsSuccess()) {
      log::Debug("Failed NoticeList limit : {}", limit);
      return failedFunc();
    }
    KeepNotices(result);
    const std::string pagingKey = BackendRow(result.Body()).TextOr("pagingKey");
    // Without a paging key there is no further page to ask for, so the first page stays even when
    // limit2 is above 0.
    if (limit2 > 0 && !pagingKey.empty()) ReadSecondPage(limit2, pagingKey);
    successFunc();
  });
}

// The caller's continuations are not passed on to this read, so its outcome shows only in the log
// and in the list. If it fails, the first page remains.
void BackEndOperationManagement::ReadSecondPage(int limit2, const std::string& pagingKey) {
  Send(calls::GetNoticeList{limit2, pagingKey}, [=, this](const BackendResult& result) {
    log::Debug("{} NoticeList limit2 : {}", result.IsSuccess() ? "Success" : "Failed", limit2);
    if (result.IsSuccess()) KeepNotices(result);
  });
}

void BackEndOperationManagement::KeepNotices(const BackendResult& result) {
  BackEndNoticeDatas.clear();
  for (const BackendRow& row : result.Rows()) {
    BackEndNoticeDatas.push_back({ReadPublication(row), row.TextOr("imageKey")});
  }
}

}  // namespace skewer
