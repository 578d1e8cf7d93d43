#pragma once

#include "platform/system_language.h"
#include "services/backend/back_end_service.h"

namespace skewer {

// The account's country, which is guessed from the device's language.
class BackEndGameUserCountry final : public BackEndService {
 public:
  // Fails while the account has none.
  void GetMyCountryCode(Completion<> successFunc, Completion<> failedFunc);
  void UpdateCountryCode(Completion<> successFunc, Completion<> failedFunc);
  static std::string ToCountryCode(SystemLanguage language);

  SuccessEvent OnGetMyCountryCodeSuccess;
  FailureEvent OnGetMyCountryCodeFailed;
  SuccessEvent OnUpdateCountryCodeSuccess;
  FailureEvent OnUpdateCountryCodeFailed;

  // The last one read or set.
  std::string myCountryCode;
};

}  // namespace skewer
