/*
 * Sorts caught exceptions: a FatalError becomes the engine's fatal error, and another exception
 * becomes a fault prefixed with where it happened.
 */
#include "platform/faults.h"

#include "platform/engine.h"

namespace skewer {

void ReportFault(const std::string& message) { Engine::Current().AddFault(message); }

void ReportException(std::string_view where, const std::exception& error) {
  if (dynamic_cast<const FatalError*>(&error)) {
    Engine::Current().Fail(error.what());
  } else {
    ReportFault(std::string(where) + ": " + error.what());
  }
}

// Something thrown that is not a std::exception passes through.
void Guard(std::string_view where, const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& error) {
    ReportException(where, error);
  }
}

}  // namespace skewer
