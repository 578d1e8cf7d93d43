#include "player/storage/back_end_game_infomation.h"

#include <filesystem>

#include "base/log.h"
#include "framework/game_manager.h"
#include "framework/language/localize.h"
#include "gameplay/in_game_manager.h"
#include "platform/application.h"
#include "platform/backend.h"
#include "platform/multiplayer.h"
#include "platform/time.h"
#include "player/records/columns.h"
#include "player/records/record_titles.h"
#include "player/storage/outbox.h"
#include "protocol/endpoints.h"
#include "protocol/secrets.h"
#include "services/backend/back_end_account.h"
#include "services/backend/back_end_manager.h"
#include "services/notification/ui_server_notification_canvas.h"

namespace skewer {
namespace {

// False, with the record unchanged, for a row that cannot be used.
bool LoadFirstRow(BackEndData& record, const BackendResult& result) {
  try {
    const Json& rows = result.Body().At("rows");
    std::string rowKey = FirstRow(rows).Text("inDate");
    record.Load(rows);
    record.inDate = std::move(rowKey);
    return true;
  } catch (const JsonError& error) {
    log::Info("No usable row of {}: {}", record.tableName, error.what());
    return false;
  }
}

// An answer without its list of rows does not count: taking it for a new account would bury the player's row.
bool SaysThereIsNoRow(const BackendResult& result) {
  const Json* rows = result.Body().Find("rows");
  return rows && *rows == Json(Json::Array());
}

// The server did not answer, or the connection failed before it could: the save may not have arrived, and asking
// again may work.
bool IsUndelivered(const BackendResult& result) {
  const std::string& code = result.ErrorCode();
  return code == backend_error::kTimeout || code == backend_error::kUnreachable || result.StatusCode() == "0";
}

// Too large, malformed, a row that is not there: asking again cannot change the answer.
bool IsRefusedForGood(const BackendResult& result) {
  namespace error = backend_error;
  const std::string& code = result.ErrorCode();
  return code == error::kLimitExceeded || code == error::kUndefinedParameter || code == error::kNotFound ||
         code == error::kForbidden || code == error::kStaleRows;
}

bool IsStale(const BackendResult& result) { return result.ErrorCode() == backend_error::kStaleRows; }

SaveProblem ProblemOf(const BackendResult& result) {
  if (result.IsSuccess()) return SaveProblem::Refused;  // An answer that lacks a row's key.
  if (IsUndelivered(result)) return SaveProblem::Unreachable;
  if (IsStale(result)) return SaveProblem::Stale;
  if (result.ErrorCode() == backend_error::kServerFault) return SaveProblem::ServerFault;
  return SaveProblem::Refused;
}

constexpr float kFirstRetry = 1;
constexpr float kLongestRetry = 30;
// How long the outbox may fail before the player is told.
constexpr float kToldAfter = 45;

void StopQueue() {
  if (Backend().GetQueueState() == QueueState::Running) Backend().StopQueue();
}

// Names this device to the server, the same at every start and for every account: a save that finds its row last
// written by it was based on its own write. A hash, so that the rows hold nothing that signs in.
std::string WriterOfThisDevice() { return Fingerprint("writer " + Application::DeviceId()); }

// Not from the seeded generator: two devices that play the same seed still make saves of their own.
std::string NewSaveId() { return RandomSecret(12); }

}  // namespace

struct BackEndGameInfomation::Write {
  Route route;
  BackEndData* record;
  BackendParam columns;
  Completion<> onDone;
};

BackEndGameInfomation::BackEndGameInfomation() = default;
BackEndGameInfomation::~BackEndGameInfomation() = default;

void BackEndGameInfomation::Init() {
  if (m_writer.empty()) m_writer = WriterOfThisDevice();
  if (Backend().GetQueueState() == QueueState::Running) return;
  const auto onError = [this](const std::string& message) { AsyncQueueExceptionEvent(message); };
  log::Debug("InitializeAsyncQueue : {}", NameOf(Backend().InitializeQueue({this, onError})));
}

void BackEndGameInfomation::Release() {
  SendHeldWrites();
  m_account = std::make_unique<Scope>();
  m_heldWrites.clear();
  m_unsaved.clear();
  m_refused.clear();
  m_bFailedUpdateData = m_bFailedLoadData = false;
  m_versions.clear();
  m_rowsRead = m_stale = m_staleShown = false;
  m_unsentSetAside.clear();
  m_outbox.reset();
  m_byTable.clear();
  m_savesUnderway = 0;
  m_failingSince = -1;
  m_toldUnsent = false;
}

void BackEndGameInfomation::AsyncQueueExceptionEvent(const std::string& message) {
  log::Warning("{}", message);
  if (Backend().GetQueueState() != QueueState::Stopped) return;
  log::Debug("AsyncThreadRestart Result : {}", NameOf(Backend().StartQueue()));
}

void BackEndGameInfomation::LoadPrivateData(BackEndData& record, Completion<> onRead, Completion<> onInserted) {
  Read(Route::Direct, calls::GetPrivateRows{record.tableName}, record, onRead, onInserted);
}

void BackEndGameInfomation::LoadPrivateDataByAsyncQueue(BackEndData& record, Completion<> onRead,
                                                        Completion<> onInserted) {
  Read(Route::Queued, calls::GetPrivateRows{record.tableName}, record, onRead, onInserted);
}

void BackEndGameInfomation::LoadMyPublicDataByAsyncQueue(BackEndData& record, Completion<> onRead) {
  Read(Route::Queued, calls::GetMyPublicRows{record.tableName}, record, onRead, {});
}

void BackEndGameInfomation::LoadPublicData(BackEndData& record, Completion<> onRead) {
  Read(Route::Direct, calls::GetPublicRows{record.tableName}, record, onRead, {});
}

void BackEndGameInfomation::LoadPublicDataByAsyncQueue(BackEndData& record, Completion<> onRead) {
  Read(Route::Queued, calls::GetPublicRows{record.tableName}, record, onRead, {});
}

void BackEndGameInfomation::GetPublicDataByGamerIndate(BackEndData& record, Completion<bool> onAnswer) {
  const calls::GetPublicRowsOfGamer call{record.tableName, record.inDate};
  Request(Route::Queued, call, [&record, onAnswer](const BackendResult& result) {
    log::Debug("Get Publick Content By GamerIndate Result : {}", result.ToString());
    if (!onAnswer) return;
    if (result.IsSuccess()) {
      log::Debug("Success GetPublicDataByGamerIndate {}", record.tableName);
    } else {
      log::Debug("Failed GetPublicDataByGamerIndate {}\n{}", record.tableName, result.StatusCode());
    }
    onAnswer(result.IsSuccess() && LoadFirstRow(record, result));
  });
}

void BackEndGameInfomation::InsertData(BackEndData& record, Completion<> onDone) {
  Insert({Route::Direct, &record, record.GetParam(), onDone});
}

void BackEndGameInfomation::InsertDataByAsncQueue(BackEndData& record, Completion<> onDone) {
  Insert({record.inDate.empty() ? Route::Queued : Route::Direct, &record, record.GetParam(), onDone});
}

void BackEndGameInfomation::UpdateData(BackEndData& record, Completion<> onDone) {
  Update({Route::Direct, &record, record.GetParam(), onDone});
}

void BackEndGameInfomation::UpdateDataByAsncQueue(BackEndData& record, Completion<> onDone) {
  Update({Route::Queued, &record, record.GetParam(), onDone});
}

void BackEndGameInfomation::ReadRows(const std::string& table, int limit,
                                     std::function<void(const BackendResult&)> onAnswer) {
  Request(Route::Queued, calls::GetPrivateRows{table, limit}, std::move(onAnswer));
}

void BackEndGameInfomation::SaveTogether(const std::vector<BackEndData*>& records, std::vector<std::string> receipts,
                                         Completion<SaveProblem> onDone) {
  // What the rows of a request may take, with room for the receipts and the call around them.
  constexpr std::size_t kRowBytes = kLargestBackendRequest - (8 << 10);
  struct Part {
    calls::SaveRows call;
    std::vector<BackEndData*> records;
    std::size_t bytes = 0;
  };
  std::vector<Part> parts(1);
  parts.front().call.settledReceipts = std::move(receipts);
  for (BackEndData* record : records) {
    calls::RowWrite row{record->tableName, record->inDate, record->GetParam(), VersionOf(record->tableName)};
    const std::size_t bytes = row.columns.Cells().Dump().size() + row.table.size() + row.inDate.size() + 64;
    if (parts.back().bytes + bytes > kRowBytes && !parts.back().records.empty()) parts.emplace_back();
    parts.back().call.rows.push_back(std::move(row));
    parts.back().records.push_back(record);
    parts.back().bytes += bytes;
  }
  if (parts.size() > 1) log::Warning("A save of {} records takes {} requests", records.size(), parts.size());

  for (BackEndData* record : records) m_byTable[record->tableName] = record;

  // The queue keeps its order, so the last part's answer comes last.
  const auto problem = std::make_shared<SaveProblem>(SaveProblem::None);
  for (std::size_t part = 0; part < parts.size(); ++part) {
    const bool last = part + 1 == parts.size();
    ++m_savesUnderway;
    parts[part].call.id = NewSaveId();
    parts[part].call.writer = m_writer;
    calls::SaveRows call = parts[part].call;
    // Kept before it goes, since the game may be closed before the answer comes.
    if (m_outbox) m_outbox->Keep(call, m_lastSerial + 1);
    Request(Route::Queued, std::move(parts[part].call),
            [this, records = std::move(parts[part].records), problem, call = std::move(call), serial = ++m_lastSerial,
             onDone = last ? onDone : Completion<SaveProblem>()](const BackendResult& result) {
              --m_savesUnderway;
              KeepOrForget(call, serial, result);
              const std::vector<BackendRow> keys = result.Rows();
              const bool saved = result.IsSuccess() && keys.size() == records.size();
              for (std::size_t i = 0; i < records.size(); ++i) {
                NoteOutcome(*records[i], result);
                if (!saved) continue;
                if (records[i]->inDate.empty()) records[i]->inDate = keys[i].TextOr("inDate");
                HeardVersion(records[i]->tableName, keys[i].Cells().Find("version"));
              }
              if (!saved) {
                log::Debug("Failed SaveRows\n{}", result.ToString());
                for (const BackEndData* record : records)
                  OnUpdateDataFailed.Raise(result.ErrorCode(), record->tableName);
                if (result.ErrorCode() == backend_error::kBadUnauthorized) m_bFailedUpdateData = true;
                if (IsStale(result)) NoteStale();
              }
              if (!saved && *problem == SaveProblem::None) *problem = ProblemOf(result);
              if (onDone) onDone(*problem);
            });
  }
}

void BackEndGameInfomation::SendUnsentSaves() {
  const std::string owner =
      Application::Settings().serverIdentity + " " + Game().BackEndManager().BackEndUserInfo->inDate;
  m_outbox = std::make_unique<Outbox>(Application::DataFolder() + "/Unsent", owner);
  m_unsentSetAside = m_outbox->TakeSetAside();
  if (!m_outbox->Empty()) SendOutbox();
}

bool BackEndGameInfomation::HasUnsentSaves() const { return m_outbox && !m_outbox->Empty(); }

void BackEndGameInfomation::KeepOrForget(const calls::SaveRows& save, std::uint64_t serial,
                                         const BackendResult& result) {
  if (!m_outbox) return;
  // A failure that is no matter of the network is the commit's own affair.
  if (!IsUndelivered(result)) {
    m_outbox->Forget(save, serial);
    if (m_outbox->Empty()) StopFailing();
    return;
  }
  log::Warning("A save of {} rows has not reached the server; it is kept and sent again", save.rows.size());
  if (m_failingSince < 0) {
    m_failingSince = Time::RealNow();
    m_retryDelay = kFirstRetry;
    m_retryAt = Time::RealNow() + m_retryDelay;
  }
}

void BackEndGameInfomation::SendOutbox() {
  auto [save, serial] = m_outbox->Pending();
  save.writer = m_writer;
  ++m_savesUnderway;
  Request(Route::Queued, save, [this, save, serial](const BackendResult& result) {
    --m_savesUnderway;
    if (result.IsSuccess()) {
      log::Info("The {} rows that had not reached the server have", save.rows.size());
      m_outbox->Forget(save, serial);
      const std::vector<BackendRow> keys = result.Rows();
      for (std::size_t i = 0; i < save.rows.size() && i < keys.size(); ++i) {
        HeardVersion(save.rows[i].table, keys[i].Cells().Find("version"));
        const auto record = m_byTable.find(save.rows[i].table);
        if (record == m_byTable.end()) continue;
        NoteOutcome(*record->second, result);
        if (record->second->inDate.empty()) record->second->inDate = keys[i].TextOr("inDate");
      }
      if (m_outbox->Empty()) StopFailing();
      return;
    }
    RetryLater(result);
  });
}

std::int64_t BackEndGameInfomation::VersionOf(std::string_view table) const {
  const auto found = m_versions.find(table);
  return found == m_versions.end() ? 0 : found->second;
}

void BackEndGameInfomation::HeardVersion(const std::string& table, const Json* version) {
  // A server that keeps no versions takes any.
  if (version && version->IsInteger()) m_versions[table] = version->AsInteger();
}

void BackEndGameInfomation::NoteStale() {
  m_stale = true;
  m_staleShown = m_staleShown || m_rowsRead;
}

bool BackEndGameInfomation::CanTell() const {
  // Not over a game in play, whose result the server would refuse as well: it is told when the game ends. Nor over
  // another notice, nor while the lobby connects to the relay, which takes the popup away once it has.
  const Ref<InGameManager> game = InGameManager::Instance();
  if (game && game->IngInGame()) return false;
  if (Game().UIServerNotificationCanvas().IsShown() || Scenes::IsLoaded("LoadingScene")) return false;
  return !Scenes::IsLoaded("LobbyScene") || Multiplayer().IsReady();
}

void BackEndGameInfomation::ShowStale() {
  auto& popup = Game().UIServerNotificationCanvas().ShowPopup(Localize("ui_notification_saves_stale"));
  // What this device shows holds what the server refused, until the rows are read again. Before they had been read,
  // the reads that followed brought the server's.
  if (m_staleShown) {
    popup.ShowOkFunc(Completion<>(this, [] { Game().Restart_APP(); }));
  } else {
    popup.ShowOkFunc();
  }
}

void BackEndGameInfomation::StopFailing() {
  m_failingSince = -1;
  m_toldUnsent = false;
}

void BackEndGameInfomation::RetryLater(const BackendResult& result) {
  namespace error = backend_error;
  const std::string& code = result.ErrorCode();
  if (IsStale(result)) {
    log::Warning("The saves that had not reached the server are older than what it holds: {}", result.ToString());
    m_outbox->Drop();
    StopFailing();
    NoteStale();
    return;
  }
  if (IsRefusedForGood(result)) {
    log::Warning("The server refuses the saves that had not reached it: {}", result.ToString());
    m_outbox->Drop();
    StopFailing();
    return;
  }
  // Another session has the account now: its saves go when this one signs in again.
  if (code == error::kBadUnauthorized) {
    m_bFailedUpdateData = true;
    return;
  }
  log::Info("The saves that had not reached the server still have not: {}", result.ToString());
  if (m_failingSince < 0) m_failingSince = Time::RealNow();
  m_retryDelay = std::clamp(m_retryDelay * 2, kFirstRetry, kLongestRetry);
  m_retryAt = Time::RealNow() + m_retryDelay;
  // Not over a game in play, which it would cost the player: a later try tells it.
  const Ref<InGameManager> game = InGameManager::Instance();
  if (!m_toldUnsent && Time::RealNow() - m_failingSince >= kToldAfter && !(game && game->IngInGame())) {
    m_toldUnsent = true;
    Game().UIServerNotificationCanvas().ShowPopup(Localize("ui_notification_saves_unsent")).ShowOkFunc();
  }
}

void BackEndGameInfomation::Request(Route route, BackendCall call, std::function<void(const BackendResult&)> onAnswer) {
  BackendCompletion completion(m_account.get(), std::move(onAnswer));
  if (route == Route::Queued) {
    Backend().Enqueue(std::move(call), std::move(completion));
  } else {
    Backend().Send(std::move(call), std::move(completion));
  }
}

void BackEndGameInfomation::Read(Route route, BackendCall call, BackEndData& record, Completion<> onRead,
                                 Completion<> onInserted) {
  const char* access = call.name == calls::GetPrivateRows::kName ? "Private" : "Public";
  // The account's own row, whose version its writes are based on.
  const bool isOwn = call.name == calls::GetPrivateRows::kName || call.name == calls::GetMyPublicRows::kName;
  log::Debug("Load{}Data{}", access, record.tableName);
  Request(route, std::move(call), [=, this, &record](const BackendResult& result) {
    if (!result.IsSuccess()) {
      log::Debug("Failed Get{}Contents {}\n{}\n{}", access, record.tableName, result.StatusCode(), result.ErrorCode());
      m_bFailedLoadData = true;
      return;
    }
    log::Debug("Success Get{}Contents {}", access, record.tableName);
    if (SaysThereIsNoRow(result)) {
      Insert({route, &record, record.GetParam(), onInserted ? onInserted : onRead});
    } else if (LoadFirstRow(record, result)) {
      if (isOwn) {
        m_rowsRead = true;
        const Json* versions = result.Body().Find("versions");
        if (versions && versions->IsArray() && !versions->AsArray().empty()) {
          HeardVersion(record.tableName, &versions->AsArray().front());
        }
      }
      onRead();
    } else if (m_unreadableTable.empty()) {
      m_unreadableTable = record.tableName;
    }
  });
}

void BackEndGameInfomation::Insert(Write write) {
  BackEndData& record = *write.record;
  if (!record.inDate.empty()) return Update(std::move(write));
  if (const auto [held, isFirst] = m_heldWrites.try_emplace(&record); !isFirst) {
    held->second.push_back(std::move(write));
    return;
  }

  const calls::InsertRow call{record.tableName, std::move(write.columns), m_writer};
  Request(write.route, call, [this, &record, onDone = write.onDone](const BackendResult& result) {
    NoteOutcome(record, result);
    if (result.IsSuccess()) {
      log::Debug("Success Insert {}", record.tableName);
      record.inDate = result.InDate();
      m_rowsRead = true;
      HeardVersion(record.tableName, result.Body().Find("version"));
    } else {
      log::Debug("Failed Insert {}\n{}", record.tableName, result.StatusCode());
    }
    if (const auto held = m_heldWrites.extract(&record)) {
      for (Write& later : held.mapped()) Insert(std::move(later));
    }
    onDone();
  });
}

void BackEndGameInfomation::Update(Write write) {
  BackEndData& record = *write.record;
  const calls::UpdateRow call{record.tableName, record.inDate, std::move(write.columns), VersionOf(record.tableName),
                              m_writer};
  Request(write.route, call, [this, &record, route = write.route, onDone = write.onDone](const BackendResult& result) {
    NoteOutcome(record, result);
    if (result.IsSuccess()) {
      log::Debug("Success Update {}", record.tableName);
      HeardVersion(record.tableName, result.Body().Find("version"));
      return onDone();
    }
    if (IsStale(result)) NoteStale();
    log::Debug("Failed Update {}\n{}", record.tableName, result.ToString());
    onDone();
    OnUpdateDataFailed.Raise(result.ErrorCode(), record.tableName);
    if (route == Route::Queued && result.ErrorCode() == backend_error::kBadUnauthorized) {
      log::Debug("Token Err");
      m_bFailedUpdateData = true;
    }
  });
}

void BackEndGameInfomation::NoteOutcome(const BackEndData& record, const BackendResult& result) {
  const bool refused = IsRefusedForGood(result);
  if (result.IsSuccess()) {
    m_unsaved.erase(&record);
  } else {
    m_unsaved.insert(&record);
  }
  if (refused) {
    m_refused.insert(&record);
  } else {
    m_refused.erase(&record);
  }
}

// No insert's answer is heard after quitting or a release, so the keys that held writes wait for are asked of the
// backend, which takes calls in order.
void BackEndGameInfomation::SendHeldWrites() {
  for (auto& [record, held] : std::exchange(m_heldWrites, {})) {
    if (held.empty()) continue;
    const std::string& table = record->tableName;
    const BackendResult result = record->IsPublic() ? Backend().SendAndWait(calls::GetMyPublicRows{table})
                                                    : Backend().SendAndWait(calls::GetPrivateRows{table});
    if (!result.IsSuccess()) return;
    if (!result.Rows().empty()) record->inDate = result.Rows().front().TextOr("inDate");
    Insert(std::move(held.back()));
  }
}

void BackEndGameInfomation::OnFrame() {
  if (m_outbox && !m_outbox->Empty() && m_savesUnderway == 0 && m_failingSince >= 0 && Time::RealNow() >= m_retryAt) {
    SendOutbox();
  }
  if (const std::string table = std::exchange(m_unreadableTable, {}); !table.empty()) {
    m_bFailedLoadData = false;
    // A server's keeper may mend the row meanwhile, so the way back in stays open beside the way out.
    const Completion<> restart(this, [] { Game().Restart_APP(); });
    const Completion<> quit(this, [] { Game().Quit_APP(); });
    Game()
        .UIServerNotificationCanvas()
        .ShowPopup(Localize("ui_notification_record_unreadable", RecordTitle(table)))
        .ShowOkFunc(restart, "button_reconnect_server")
        .ShowCancleFunc(quit, "ui_button_exit");
  }
  if (std::exchange(m_bFailedLoadData, false)) Game().ShowRestartPopup("ui_notification_load_fail");
  if (std::exchange(m_bFailedUpdateData, false)) Game().DuplacateLogin();
  if (!m_unsentSetAside.empty() && CanTell()) {
    const std::string folder = std::filesystem::path(std::exchange(m_unsentSetAside, {})).parent_path().string();
    Game().UIServerNotificationCanvas().ShowPopup(Localize("ui_notification_unsent_set_aside", folder)).ShowOkFunc();
  }
  if (m_stale && CanTell()) {
    m_stale = false;
    ShowStale();
  }
}

// Stopping the queue still sends what this frame put into it, such as the save of all records.
void BackEndGameInfomation::OnBackground(bool inBackground) {
  if (inBackground) return StopQueue();
  if (Backend().GetQueueState() == QueueState::Stopped) Backend().StartQueue();
}

// What the outbox holds goes once more, after all that is queued, and is forgotten if it arrives: the answers to the
// saves made on quitting are never heard, and the next start would send them again. It costs no more time than they
// do, since all of them wait for the same deadline.
void BackEndGameInfomation::OnQuit() {
  SendHeldWrites();
  if (HasUnsentSaves()) {
    auto [save, serial] = m_outbox->Pending();
    save.writer = m_writer;
    // A stale one is told at the next start, which sends it again.
    if (Backend().SendAndWait(save).IsSuccess()) m_outbox->Forget(save, serial);
  }
  StopQueue();
}

}  // namespace skewer
