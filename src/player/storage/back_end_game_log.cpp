#include "player/storage/back_end_game_log.h"

#include "base/log.h"
#include "framework/utils_class.h"
#include "platform/application.h"
#include "platform/backend.h"
#include "platform/time.h"

namespace skewer {

void BackEndGameLog::LogAdd(const std::string& text) {
  if (!LogList.empty() && std::ssize(LogList) >= m_LogHistoryCount) LogList.erase(LogList.begin());
  LogList.push_back(Scenes::ActiveName() + " : " + text);
}

void BackEndGameLog::SendQuitLog() {
  BackendParam param;
  param.Add("runningTime", UtilsClass::ConvertFloatToTime(Time::RealNow()));
  for (std::size_t i = 0; i < LogList.size(); ++i) param.Add(fmt::format("LogDescription {}", i), LogList[i]);
  InsertLog(fmt::format("{}_Quit_Log", Application::kProductName), param);
}

void BackEndGameLog::InsertLog(const std::string& logType, const BackendParam& param) {
  const bool isInserted = Backend().SendAndWait(calls::InsertLog{logType, param}).IsSuccess();
  log::Debug("{} InsertLog", isInserted ? "Success" : "Failed");
}

void BackEndGameLog::InsertLogByAsync(const std::string& logType, const BackendParam& param, Completion<> onSuccess) {
  const auto onAnswer = [onSuccess](const BackendResult& result) {
    log::Debug("{} InsertLogByAsync Callback", result.IsSuccess() ? "Success" : "Failed");
    if (result.IsSuccess()) onSuccess();
  };
  Backend().Send(calls::InsertLog{logType, param}, {this, onAnswer});
}

}  // namespace skewer
