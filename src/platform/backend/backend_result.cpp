/*
 * Builds the two kinds of backend answer and reads rows and log text out of them. Both factories
 * start from the default result, which is a failure with status 0, so only Success has to set the
 * flag.
 */
#include <fmt/core.h>

#include "platform/backend.h"

namespace skewer {

BackendResult BackendResult::Success(Json body, int status) {
  BackendResult result;
  result.m_success = true;
  result.m_status = status;
  result.m_body = std::move(body);
  return result;
}

BackendResult BackendResult::Failure(int status, std::string errorCode, std::string message) {
  BackendResult result;
  result.m_status = status;
  result.m_errorCode = std::move(errorCode);
  result.m_message = std::move(message);
  return result;
}

std::vector<BackendRow> BackendResult::Rows(std::string_view list) const {
  std::vector<BackendRow> rows;
  // A list that is absent and a member that is not an array both give no rows.
  if (const Json* found = m_body.Find(list); found && found->IsArray()) {
    for (const Json& row : found->AsArray()) rows.emplace_back(row);
  }
  return rows;
}

std::string BackendResult::ToString() const {
  if (m_success) return fmt::format("statusCode : {}", m_status);
  return fmt::format("statusCode : {}, errorCode : {}, message : {}", m_status, m_errorCode, m_message);
}

const char* NameOf(QueueResult result) {
  constexpr const char* kNames[] = {"Success",   "NotInitialized", "AlreadyInitialized", "ThreadNotWorking",
                                    "Exception", "Restart",        "AlreadyStopped"};
  // The value is the index, so the names must keep the enumerators' order: Restart is 5 and finds
  // "Restart".
  return kNames[static_cast<int>(result)];
}

}  // namespace skewer
