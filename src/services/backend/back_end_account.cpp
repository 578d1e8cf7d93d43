/*
 * Reads and changes the signed-in account through the backend, and ends its session or the account
 * itself. Each method hands `Request` a call with the events and completions for its outcome;
 * `GetUserInfo` also passes `ReadAccount`, which copies the answer into the public fields.
 */
#include "services/backend/back_end_account.h"

#include "platform/backend.h"

namespace skewer {

void BackEndUserInfomation::GetUserInfo(Completion<> successFunc, Completion<> failedFunc) {
  Request(calls::GetUserInfo{}, OnGetUserInfoSuccess, std::move(successFunc), OnGetUserInfoFailed,
          std::move(failedFunc), [this](const BackendResult& result) { ReadAccount(result); });
}

void BackEndUserInfomation::ReadAccount(const BackendResult& result) {
  // The account is the answer's one member.
  const auto& members = result.Body().AsObject();
  // Checked before `front()`, which must not be called on an empty object.
  if (members.empty()) throw JsonError("The answer holds no account");
  const BackendRow account(members.front().value);
  // Read without the old name as its default, unlike the next field: otherwise a name kept from
  // before would count as one in this answer.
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
