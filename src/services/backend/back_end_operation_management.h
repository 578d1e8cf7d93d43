#pragma once

#include <vector>

#include "services/backend/back_end_service.h"

namespace skewer {

// What events and notices have in common. Whatever a row lacks is empty.
struct Publication {
  std::string uuid;
  std::string inDate;
  std::string title;
  std::string content;
  std::string author;
  std::string postingDate;
  std::string isPublic;
  std::string linkUrl;
  std::string linkButtonName;
};

struct BackEndEventData : Publication {
  std::string startDate;
  std::string endDate;
  std::string contentImageKey;
  std::string popUpImageKey;
};

struct BackEndNoticeData : Publication {
  std::string imageKey;
};

// Reads what the operator publishes. A read that fails keeps the list as it was.
class BackEndOperationManagement final : public BackEndService {
 public:
  void EventList(int limit, Completion<> successFunc, Completion<> failedFunc);
  // With `limit2` above 0, a second page of that size replaces the first, after `successFunc` has run.
  void NoticeList(int limit, int limit2, Completion<> successFunc, Completion<> failedFunc);

  std::vector<BackEndEventData> BackEndEventDatas;
  std::vector<BackEndNoticeData> BackEndNoticeDatas;

 private:
  void ReadSecondPage(int limit2, const std::string& pagingKey);
  void KeepNotices(const BackendResult& result);
};

}  // namespace skewer
