/*
 * Signs in by password or by the device's token, and keeps the answer of the sign-in. The two
 * logins handle their answer themselves, because they log it, while the sign-up leaves that to
 * `Request`. In the logins `Keep` runs before the success event, so its handlers can already read
 * `tokenInfo`.
 */
#include "services/backend/back_end_authentication.h"

#include "base/log.h"

namespace skewer {
namespace {

// Serves the log alone; handlers get the raw error code. A code without a text here is returned as
// it came, as a view of the argument, so the result must not outlive the caller's string.
std::string_view TokenFailureReason(std::string_view errorCode) {
  if (errorCode == backend_error::kGoneResource) return "1년뒤 refresh_token이 만료된 경우";
  if (errorCode == backend_error::kBadUnauthorized) return "다른 기기로 로그인 하여 refresh_token이 만료된 경우";
  if (errorCode == backend_error::kBadPlayer) return "차단된 유저";
  if (errorCode == backend_error::kUndefinedUnauthorized) return "아이디가 없습니다.";
  if (errorCode == backend_error::kForbidden) return "AU가 10초과";
  return errorCode;
}

}  // namespace

void BackEndAuthentication::CustomLogin(const std::string& id, const std::string& pw, Completion<> successFunc,
                                        Completion<> failedFunc) {
  // The completions are captured by copy, so they do not depend on the caller's arguments still
  // existing when the answer comes.
  Send(calls::SignIn{id, pw}, [=, this](const BackendResult& result) {
    log::Debug("Custom Login : {}", result.ToString());
    if (!result.IsSuccess()) return OnCustomLoginFailed.Raise(failedFunc, result.ErrorCode());
    Keep(result);
    OnCustomLoginSuccess.Raise(successFunc);
  });
}

void BackEndAuthentication::CustomSignUp(const std::string& id, const std::string& pw, Completion<> successFunc,
                                         Completion<> failedFunc) {
  Request(calls::SignUp{id, pw}, OnCustomSignUpSuccess, successFunc, OnCustomSignUpFailed, failedFunc,
          [this](const BackendResult& result) { Keep(result); });
}

void BackEndAuthentication::BackendTokenLogin(Completion<> successFunc, Completion<> failedFunc) {
  Send(calls::SignInWithToken{}, [=, this](const BackendResult& result) {
    if (!result.IsSuccess()) {
      log::Debug("토큰 로그인 실패 {}\n{}", result.ToString(), TokenFailureReason(result.ErrorCode()));
      return OnTokenLoginFailed.Raise(failedFunc, result.ErrorCode());
    }
    log::Debug("토큰 로그인 성공");
    Keep(result);
    OnTokenLoginSuccess.Raise(successFunc);
  });
}

// A failed login returns before this call, so it leaves the earlier answer and `isSuccess` as they
// were.
void BackEndAuthentication::Keep(const BackendResult& signIn) {
  tokenInfo = signIn;
  isSuccess = true;
}

}  // namespace skewer
