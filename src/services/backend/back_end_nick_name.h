#pragma once

#include <string_view>

#include "services/backend/back_end_service.h"

namespace skewer {

// The name under which rankings and other players see the account.
class BackEndNickName final : public BackEndService {
 public:
  void UpdateNickName(const std::string& nickName, Completion<> successFunc, Completion<> failedFunc);
  // Only for an account that has none.
  void CreateNickName(const std::string& nickName, Completion<> successFunc, Completion<> failedFunc);
  // Succeeds when the nickname is free.
  void CheckNicknameDuplication(const std::string& nickName, Completion<> successFunc, Completion<> failedFunc);
  // Whether it has only ASCII digits and letters and Hangul.
  static bool CheckNickname(std::string_view nickName);

  SuccessEvent OnCreateNickNameSuccess;
  FailureEvent OnCreateNickNameFailed;
  SuccessEvent OnUpdateNickNameSuccess;
  FailureEvent OnUpdateNickNameFailed;

  // The last one created, changed to or found free.
  std::string m_Nickname;
};

}  // namespace skewer
