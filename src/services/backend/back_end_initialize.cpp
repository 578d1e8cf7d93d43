/*
 * Runs the start-up checks through callbacks: each handler reads one answer, raises the event for
 * its check and, if it passed, sends the next request. Control goes from BackendServerInitialize
 * through the server status and the latest version to the server time. The status, version and
 * update type last read stay in members. Versions are compared as lists of numbers and not as
 * text.
 */
#include "services/backend/back_end_initialize.h"

#include "base/log.h"
#include "base/text.h"
#include "platform/application.h"
#include "platform/backend.h"

namespace skewer {
namespace {

// One field that is not a number makes the whole version unreadable, so 1.2b gives no list at all,
// while 1.2.0 gives {1, 2}.
std::optional<std::vector<std::uint64_t>> VersionFields(std::string_view version) {
  std::vector<std::uint64_t> fields;
  for (const std::string& text : Split(version, '.')) {
    const auto field = ParseNumber<std::uint64_t>(text);
    if (!field) return std::nullopt;
    fields.push_back(*field);
  }
  // 1.2 and 1.2.0 are the same version.
  while (!fields.empty() && fields.back() == 0) fields.pop_back();
  return fields;
}

}  // namespace

bool IsVersionAtLeast(std::string_view version, std::string_view least) {
  const auto ours = VersionFields(version);
  const auto theirs = VersionFields(least);
  // Vectors compare field by field: {1, 10} beats {1, 9} at the second field, and {1, 2} is below
  // {1, 2, 1} because it ends first.
  return ours && theirs && *ours >= *theirs;
}

void BackEndInitialize::BackendServerInitialize() {
  Backend().Initialize({this, [this](const BackendResult& result) { HandleInitialized(result); }});
}

void BackEndInitialize::HandleInitialized(const BackendResult& result) {
  // The backend's own state decides here; the result serves only for the log.
  if (!Backend().IsInitialized()) {
    log::Info("Backend Initialize Failed : {}", result.ToString());
    return OnBackEndInitailzed.Raise(false, "InitalizedFailed");
  }
  // An exception from a listener or from sending the next request is also reported as a failed
  // check, with its text in the event.
  try {
    log::Debug("Backend Initialize Success");
    if (const std::string hash = Backend().SigningHash(); !hash.empty()) log::Debug("GoogleHash - {}", hash);
    OnBackEndInitailzed.Raise(true, "InitSuccess");
    Send(calls::GetServerStatus{}, [this](const BackendResult& status) { HandleServerStatus(status); });
  } catch (const std::exception& error) {
    OnBackEndInitailzed.Raise(false, std::string("InitalizedFailed : ") + error.what());
  }
}

void BackEndInitialize::HandleServerStatus(const BackendResult& result) {
  log::Debug("Check Server Status {}", result.ToString());
  if (!result.IsSuccess()) {
    OnBackEndServerStatus.Raise(false, result.ToString());
    return log::Debug("Failed GetServerStatus");
  }
  log::Debug("Server Status Check Success");
  const BackendRow body(result.Body());
  if (!body.Has("serverStatus")) return;
  const auto status = ParseNumber<int>(body.TextOr("serverStatus"));
  if (!status) return OnBackEndServerStatus.Raise(false, result.ToString());

  // The enum has int as its fixed underlying type, so a number without an enumerator can be
  // stored: 3 is kept here and then matches neither branch below.
  m_ServerStatus = static_cast<ESERVER_STATUS>(*status);
  if (m_ServerStatus == ONLINE || m_ServerStatus == OFFLINE) {
    OnBackEndServerStatus.Raise(true, result.ToString());
    CheckVersion();
  } else if (m_ServerStatus == CHECK_UP) {
    OnBackEndServerStatus.Raise(false, result.ToString());
  }
}

void BackEndInitialize::CheckVersion() {
  log::Debug("Check Server Version");
  const PlatformKind platform = Application::Platform();
  // Desktop passes without a request, which leaves m_ServerVersion and m_LatestVersionType as they
  // were.
  if (platform == PlatformKind::Desktop) return ReportVersion(true);
  const auto store = platform == PlatformKind::IPhone ? StorePlatform::IPhone : StorePlatform::Android;
  Send(calls::GetLatestVersion{store}, [this](const BackendResult& result) { HandleLatestVersion(result); });
}

void BackEndInitialize::HandleLatestVersion(const BackendResult& result) {
  log::Debug("Server Check Result : {}", result.ToString());
  if (!result.IsSuccess()) {
    log::Debug("Failed GetLatestVersion");
    return ReportVersion(false);
  }
  log::Debug("Server Check Success");
  if (result.StatusCode() == "404") log::Debug("해당 플랫폼 버전이 등록되어 있지 않은 경우");
  if (result.StatusCode() != "200") return;

  const BackendRow body(result.Body());
  const auto type = ParseNumber<int>(body.TextOr("type"));
  m_ServerVersion = body.TextOr("version");
  m_LatestVersionType = type ? static_cast<ELATESET_VERSION_TYPE>(*type) : ELATESET_VERSION_TYPE::NONE;
  const std::string& current = Application::Version();
  log::Debug("version info - current: {} latest: {}", current, m_ServerVersion);
  const bool forced = m_LatestVersionType == ELATESET_VERSION_TYPE::FORCED_UPDATE;
  // With a readable type, only a forced update can fail: for type 2, 1.0.10 against 1.1.0 fails
  // and 1.2 passes, while type 1 passes with either. The equality test lets in two identical
  // versions that are not plain numbers, which IsVersionAtLeast would refuse.
  ReportVersion(type && (!forced || current == m_ServerVersion || IsVersionAtLeast(current, m_ServerVersion)));
}

void BackEndInitialize::ReportVersion(bool passed) {
  // Listeners hear the verdict before the time request is sent.
  OnBackEndServerVersion.Raise(passed, Application::Version());
  if (!passed) return;
  log::Debug("Get Server Time");
  Send(calls::GetServerTime{}, [this](const BackendResult& result) { HandleServerTime(result); });
}

void BackEndInitialize::HandleServerTime(const BackendResult& result) {
  log::Debug("Get Server Time Result : {}", result.ToString());
  const std::string time = BackendRow(result.Body()).TextOr("utcTime");
  log::Debug("{}", result.IsSuccess() ? time : "Failed GetServerTime");
  OnBackEndServerTime.Raise(result.IsSuccess(), time);
}

}  // namespace skewer
