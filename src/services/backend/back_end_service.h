#pragma once

#include <string>

#include "platform/scene/component.h"

namespace skewer {

class BackendResult;
struct BackendCall;

// A service does not run its caller's continuation itself. It raises an event that carries it, and BackEndManager,
// which subscribes first, logs the outcome and runs it. The text is the backend's error code.
using SuccessEvent = Event<const Completion<>&>;
using FailureEvent = Event<const Completion<>&, const std::string&>;
using ErrorEvent = Event<const std::string&>;

// What the services below BackEndManager share.
class BackEndService : public Component {
 protected:
  using AnswerHandler = std::function<void(const BackendResult&)>;

  void Send(BackendCall call, AnswerHandler onAnswer = {});
  // Raises `succeeded` once `keep` has taken what it needs from the answer, or else `failed`.
  void Request(BackendCall call, SuccessEvent& succeeded, Completion<> successFunc, FailureEvent& failed,
               Completion<> failedFunc, AnswerHandler keep = {});
  void Request(BackendCall call, SuccessEvent& succeeded, Completion<> successFunc, ErrorEvent& failed,
               AnswerHandler keep = {});
  // The same, and `failedFunc` is told the error too.
  void Request(BackendCall call, SuccessEvent& succeeded, Completion<> successFunc, ErrorEvent& failed,
               Completion<const std::string&> failedFunc, AnswerHandler keep);
};

}  // namespace skewer
