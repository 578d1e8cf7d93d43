#pragma once

#include <string>
#include <string_view>

#include "services/backend/back_end_service.h"

namespace skewer {

enum ESERVER_STATUS : int { ONLINE, OFFLINE, CHECK_UP };
enum class ELATESET_VERSION_TYPE { SELECT_UPDATE = 1, FORCED_UPDATE, NONE };

// Whether a start-up check passed, with a text for the log.
using CheckEvent = Event<bool, const std::string&>;

// Compares field by field, so 1.1.0 is later than 1.0.10. False if either is not whole numbers joined by points.
bool IsVersionAtLeast(std::string_view version, std::string_view least);

// The start-up checks: the client, the server's status, the latest version, the server's time. Each starts the next
// when it passes. A failure ends the chain, and so does, without an event, an answer that this build does not know.
class BackEndInitialize final : public BackEndService {
 public:
  // A hook for set-up; the checks need none.
  void Init() {}
  void BackendServerInitialize();

  CheckEvent OnBackEndInitailzed;
  CheckEvent OnBackEndServerStatus;
  CheckEvent OnBackEndServerVersion;
  CheckEvent OnBackEndServerTime;

  std::string m_ServerVersion;
  ESERVER_STATUS m_ServerStatus = ONLINE;
  ELATESET_VERSION_TYPE m_LatestVersionType = ELATESET_VERSION_TYPE::NONE;

 private:
  void HandleInitialized(const BackendResult& result);
  void HandleServerStatus(const BackendResult& result);
  void CheckVersion();
  void HandleLatestVersion(const BackendResult& result);
  void ReportVersion(bool passed);
  void HandleServerTime(const BackendResult& result);
};

}  // namespace skewer
