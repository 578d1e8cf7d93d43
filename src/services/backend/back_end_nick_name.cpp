/*
 * Changes, creates and checks the account's nickname on the backend, and tests locally which
 * letters a name uses. The three requests share m_Nickname, which is written after a successful
 * answer and before the caller's continuation runs, so that the continuation can read it.
 */
#include "services/backend/back_end_nick_name.h"

#include <algorithm>

#include "base/log.h"
#include "base/text.h"
#include "platform/backend.h"

namespace skewer {

void BackEndNickName::UpdateNickName(const std::string& nickName, Completion<> successFunc, Completion<> failedFunc) {
  // The capture copies nickName, since the caller's string may be gone when the answer arrives.
  Send(calls::UpdateNickname{nickName}, [=, this](const BackendResult& result) {
    log::Debug("Update NickName : {} {}", nickName, result.ToString());
    if (!result.IsSuccess()) return OnUpdateNickNameFailed.Raise(failedFunc, result.ErrorCode());
    m_Nickname = nickName;
    OnUpdateNickNameSuccess.Raise(successFunc);
  });
}

void BackEndNickName::CreateNickName(const std::string& nickName, Completion<> successFunc, Completion<> failedFunc) {
  Request(calls::CreateNickname{nickName}, OnCreateNickNameSuccess, successFunc, OnCreateNickNameFailed, failedFunc,
          [=, this](const BackendResult&) { m_Nickname = nickName; });
}

void BackEndNickName::CheckNicknameDuplication(const std::string& nickName, Completion<> successFunc,
                                               Completion<> failedFunc) {
  Send(calls::CheckNicknameDuplication{nickName}, [=, this](const BackendResult& result) {
    if (!result.IsSuccess()) return failedFunc();
    m_Nickname = nickName;
    successFunc();
  });
}

bool BackEndNickName::CheckNickname(std::string_view nickName) {
  static constexpr std::pair<char32_t, char32_t> kRanges[] = {{U'0', U'9'},   {U'a', U'z'},   {U'A', U'Z'},
                                                              {U'가', U'힣'}, {U'ㄱ', U'ㅎ'}, {U'ㅏ', U'ㅣ'}};
  // The text is decoded first, because a Hangul letter takes three bytes in UTF-8 and the ranges
  // hold whole code points. An empty name passes, as all_of is true for an empty range.
  return std::ranges::all_of(DecodeUtf8(nickName), [](char32_t letter) {
    return std::ranges::any_of(kRanges, [&](auto range) { return range.first <= letter && letter <= range.second; });
  });
}

}  // namespace skewer
