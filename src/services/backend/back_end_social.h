#pragma once

#include "services/backend/back_end_service.h"
#include "services/backend/post_data.h"

namespace skewer {

// The mailbox. Granting what a claimed post holds is up to the caller, whose continuation runs only on success.
class BackEndSocial final : public BackEndService {
 public:
  void Init() { m_GamerIndate.clear(); }
  void GetPostList(Completion<> action = {});
  // `failed` is told the error of a claim that the server did not grant.
  void ReceiveAdminPostItem(const std::string& inDate, Completion<> action, Completion<const std::string&> failed = {});
  void ReceiveUserPostItem(const std::string& inDate, Completion<> action, Completion<const std::string&> failed = {});
  // The operator's first post, if there is one.
  void ReceiveAdminPostItem();
  // Neither continuation runs for a nickname that nobody has.
  void GetGamerIndateByNickname(const std::string& nickname, Completion<> successFunc, Completion<> failedFunc);

  SuccessEvent OnSuccessGetPostList;
  ErrorEvent OnFailedGetPostList;
  SuccessEvent OnSuccessReceivePostItem;
  ErrorEvent OnFailedReceivePostItem;
  SuccessEvent OnSuccessGetGamerIndate;
  FailureEvent OnFailedGetGamerIndate;

  // As last fetched, less what has been claimed since.
  std::vector<PostData> AdminPostDataList;
  std::vector<PostData> UserPostDataList;
  // The last fetch brought other posts than the one before it.
  bool m_bChangedData = false;
  // The key of the account that was last looked up.
  std::string m_GamerIndate;

 private:
  void KeepPosts(const BackendResult& result);

  // The keys of the operator's and the users' posts as last fetched, claimed or not.
  std::pair<std::vector<std::string>, std::vector<std::string>> m_fetchedKeys;
};

}  // namespace skewer
