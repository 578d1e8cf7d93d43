#pragma once

#include "platform/backend.h"
#include "services/backend/back_end_service.h"

namespace skewer {

// Signs in with an id and a password, or with the token that the device keeps.
class BackEndAuthentication final : public BackEndService {
 public:
  // A hook for set-up; these sign-ins need none.
  void Init() {}
  void CustomLogin(const std::string& id, const std::string& pw, Completion<> successFunc, Completion<> failedFunc);
  // The new account is signed in as well.
  void CustomSignUp(const std::string& id, const std::string& pw, Completion<> successFunc, Completion<> failedFunc);
  void BackendTokenLogin(Completion<> successFunc, Completion<> failedFunc);

  SuccessEvent OnCustomLoginSuccess;
  FailureEvent OnCustomLoginFailed;
  SuccessEvent OnCustomSignUpSuccess;
  FailureEvent OnCustomSignUpFailed;
  SuccessEvent OnTokenLoginSuccess;
  FailureEvent OnTokenLoginFailed;

  // The last successful sign-in.
  BackendResult tokenInfo;
  bool isSuccess = false;

 private:
  void Keep(const BackendResult& signIn);
};

}  // namespace skewer
