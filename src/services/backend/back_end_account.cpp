#include "services/backend/back_end_account.h"

#include "base/log.h"
#include "platform/backend.h"

namespace skewer {

void BackEndUserInfomation::GetUserInfo(Completion<> successFunc, Completion<> failedFunc) {
  Send(calls::GetUserInfo{}, [=, this](const BackendResult& result) {
    log::Debug("{} GetUsertInfo", result.IsSuccess() ? "Success" : "Failed");
    if (!result.IsSuccess()) return OnGetUserInfoFailed.Raise(failedFunc, result.ErrorCode());
    // The account is the answer's one member.
    if (result.Body().AsObject().empty()) return OnGetUserInfoFailed.Raise(failedFunc, backend_error::kServerFault);
    ReadAccount(result);
    OnGetUserInfoSuccess.Raise(successFunc);
  });
}

void BackEndUserInfomation::ReadAccount(const BackendResult& result) {
  const BackendRow account(result.Body().AsObject().at(0).value);
  hasNickName = !account.TextOr("nickname").empty();
  NickName = account.TextOr("nickname", NickName);
  inDate = account.TextOr("inDate", inDate);
  SubscriptionType = account.TextOr("subscriptionType", SubscriptionType);
  EmailForFindPassword = account.TextOr("emailForFindPassword", EmailForFindPassword);
}

void BackEndUserInfomation::UpdateCustomEmail(Completion<> action, const std::string& email) {
  Request(calls::UpdateCustomEmail{email}, OnUpdateCustomEmailSuccess, action, OnUpdateCustomEmailFailed);
}

void BackEndOut::LogOut(Completion<> action) { Request(calls::LogOut{}, OnLogoutSuccess, action, OnLogoutFailed); }

void BackEndOut::SignOut(Completion<> action, const std::string& reason) {
  Request(calls::SignOut{reason}, OnSignOutSuccess, action, OnSignOutFailed);
}

}  // namespace skewer
