#pragma once

#include <string>
#include <vector>

#include "base/event.h"
#include "platform/scene.h"

namespace skewer {

class BackendParam;

// Keeps the last few diagnostic lines, and can send them to the backend's game log.
class BackEndGameLog final : public Component {
 public:
  // The line begins with the active scene's name.
  void LogAdd(const std::string& text);
  // The running time and the kept lines.
  void SendQuitLog();

  // Holds up the frame until the backend has answered.
  void InsertLog(const std::string& logType, const BackendParam& param);
  void InsertLogByAsync(const std::string& logType, const BackendParam& param, Completion<> onSuccess = {});

  std::vector<std::string> LogList;  // Oldest first.
  int m_LogHistoryCount = 10;
};

}  // namespace skewer
