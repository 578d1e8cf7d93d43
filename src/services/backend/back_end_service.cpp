/*
 * Gives the backend's services a common way to send a call and report its answer. Request checks
 * the result, lets the keep function store the content and then raises the success or the failure
 * event, so that listeners to a success find the new state. Its overloads differ in the failure
 * event: a FailureEvent takes the failure continuation along, while an ErrorEvent carries only the
 * error.
 */
#include "services/backend/back_end_service.h"

#include "base/log.h"
#include "platform/backend.h"

namespace skewer {
namespace {

// An answer that cannot be read fails as one that is not the backend's does.
bool Kept(const std::function<void(const BackendResult&)>& keep, const BackendResult& result) {
  // Having nothing to store counts as success. Below, only a JsonError becomes false; other
  // exceptions pass through.
  if (!keep) return true;
  try {
    keep(result);
    return true;
  } catch (const JsonError& error) {
    log::Warning("An answer of the backend cannot be read: {}", error.what());
    return false;
  }
}

}  // namespace

void BackEndService::Send(BackendCall call, AnswerHandler onAnswer) {
  Backend().Send(std::move(call), {this, std::move(onAnswer)});
}

void BackEndService::Request(BackendCall call, SuccessEvent& succeeded, Completion<> successFunc, FailureEvent& failed,
                             Completion<> failedFunc, AnswerHandler keep) {
  // The events are captured by reference and must outlive the request, while the completions and
  // the keep function are copied.
  Send(std::move(call), [=, &succeeded, &failed](const BackendResult& result) {
    if (!result.IsSuccess()) return failed.Raise(failedFunc, result.ErrorCode());
    if (!Kept(keep, result)) return failed.Raise(failedFunc, backend_error::kServerFault);
    succeeded.Raise(successFunc);
  });
}

void BackEndService::Request(BackendCall call, SuccessEvent& succeeded, Completion<> successFunc, ErrorEvent& failed,
                             AnswerHandler keep) {
  Request(std::move(call), succeeded, std::move(successFunc), failed, {}, std::move(keep));
}

void BackEndService::Request(BackendCall call, SuccessEvent& succeeded, Completion<> successFunc, ErrorEvent& failed,
                             Completion<const std::string&> failedFunc, AnswerHandler keep) {
  Send(std::move(call), [=, &succeeded, &failed](const BackendResult& result) {
    // The conditions are tested in order, so the keep function does not run for a failed result.
    const std::string error = !result.IsSuccess()   ? result.ErrorCode()
                              : !Kept(keep, result) ? std::string(backend_error::kServerFault)
                                                    : std::string();
    if (error.empty()) return succeeded.Raise(successFunc);
    failed.Raise(error);
    failedFunc(error);
  });
}

}  // namespace skewer
