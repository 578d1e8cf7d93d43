#include "services/backend/back_end_service.h"

#include "platform/backend.h"

namespace skewer {

void BackEndService::Send(BackendCall call, AnswerHandler onAnswer) {
  Backend().Send(std::move(call), {this, std::move(onAnswer)});
}

void BackEndService::Request(BackendCall call, SuccessEvent& succeeded, Completion<> successFunc, FailureEvent& failed,
                             Completion<> failedFunc, AnswerHandler keep) {
  Send(std::move(call), [=, &succeeded, &failed](const BackendResult& result) {
    if (!result.IsSuccess()) return failed.Raise(failedFunc, result.ErrorCode());
    if (keep) keep(result);
    succeeded.Raise(successFunc);
  });
}

void BackEndService::Request(BackendCall call, SuccessEvent& succeeded, Completion<> successFunc, ErrorEvent& failed,
                             AnswerHandler keep) {
  Send(std::move(call), [=, &succeeded, &failed](const BackendResult& result) {
    if (!result.IsSuccess()) return failed.Raise(result.ErrorCode());
    if (keep) keep(result);
    succeeded.Raise(successFunc);
  });
}

}  // namespace skewer
