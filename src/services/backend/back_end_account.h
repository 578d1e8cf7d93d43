#pragma once

#include "services/backend/back_end_service.h"

// The signed-in account's own particulars, and the ways out of it.
namespace skewer {

class BackEndUserInfomation final : public BackEndService {
 public:
  void GetUserInfo(Completion<> successFunc, Completion<> failedFunc);
  void GetUserInfoAsync() { GetUserInfo({}, {}); }
  // The address for recovering the password.
  void UpdateCustomEmail(Completion<> action, const std::string& email);

  SuccessEvent OnGetUserInfoSuccess;
  FailureEvent OnGetUserInfoFailed;
  SuccessEvent OnUpdateCustomEmailSuccess;
  ErrorEvent OnUpdateCustomEmailFailed;

  // Each keeps its value where an answer has none.
  std::string NickName;
  std::string inDate;
  std::string SubscriptionType;
  std::string EmailForFindPassword;
  // Whether the last answer held one. `NickName` may still be that of an earlier account.
  bool hasNickName = false;

 private:
  void ReadAccount(const BackendResult& result);
};

class BackEndOut final : public BackEndService {
 public:
  void LogOut(Completion<> action);
  // Deletes the account.
  void SignOut(Completion<> action, const std::string& reason = {});

  SuccessEvent OnLogoutSuccess;
  ErrorEvent OnLogoutFailed;
  SuccessEvent OnSignOutSuccess;
  ErrorEvent OnSignOutFailed;
};

}  // namespace skewer
