#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "protocol/endpoints.h"

namespace skewer {

// Each table's rows, newest first.
using StoredRows = std::map<std::string, Json::Array>;

// A backend with one account's rows in memory, which answers only when the test says so.
class MemoryBackend final : public BackendClient {
 public:
  explicit MemoryBackend(StoredRows& rows) : m_rows(rows) {}

  // Runs the calls made so far, and those that their answers lead to.
  void AnswerAll() {
    while (!m_open.empty()) {
      const auto [call, done] = m_open.front();
      m_open.pop_front();
      done(Run(call));
    }
  }

  // As the real client does when the game quits: the calls arrive, but nobody hears their answers.
  ~MemoryBackend() override { RunUnanswered(); }

  void Send(BackendCall call, BackendCompletion done) override { Accept("direct ", std::move(call), done); }
  void Enqueue(BackendCall call, BackendCompletion done) override { Accept("", std::move(call), done); }
  BackendResult SendAndWait(BackendCall call) override {
    RunUnanswered();
    return Run(call);
  }

  QueueState GetQueueState() const override { return m_queue; }
  QueueResult InitializeQueue(Completion<const std::string&>) override { return StartQueue(); }
  QueueResult StartQueue() override { return m_queue = QueueState::Running, QueueResult::Success; }
  QueueResult StopQueue() override { return m_queue = QueueState::Stopped, QueueResult::Success; }

  void Initialize(BackendCompletion) override {}
  bool IsInitialized() const override { return true; }
  BackendResult SaveToken(const BackendResult&) override { return {}; }
  std::string GuestPassword() override { return {}; }

  // The calls on tables since the last time, such as "UpdateRow UserGoodsData" or "UpdateRow UserMissionData".
  std::vector<std::string> TakeCalls() { return std::exchange(m_calls, {}); }

  // The error code for calls such as "InsertRow UserGoodsData".
  std::map<std::string, std::string> failures;

 private:
  static std::string TableOf(const BackendCall& call) { return BackendRow(call.arguments).TextOr("table"); }

  // A row of a `SaveRows` is named as the single call that it stands for.
  std::string NameOf(const calls::RowWrite& row) {
    return (row.inDate.empty() && m_rows[row.table].empty() ? "InsertRow " : "UpdateRow ") + row.table;
  }

  void Accept(const std::string& route, BackendCall call, BackendCompletion done) {
    if (auto save = call.As<calls::SaveRows>()) {
      for (const calls::RowWrite& row : save->rows) m_calls.push_back(route + NameOf(row));
    }
    if (!TableOf(call).empty()) m_calls.push_back(route + call.name + " " + TableOf(call));
    m_open.emplace_back(std::move(call), done);
  }

  void RunUnanswered() {
    for (const auto& [call, done] : std::exchange(m_open, {})) Run(call);
  }

  // A failure of the connection has no status, as the game's own backend gives it.
  static BackendResult Failure(const std::string& code) {
    const bool ofTheConnection = code == backend_error::kTimeout || code == backend_error::kUnreachable ||
                                 code == backend_error::kUntrustedServer;
    return BackendResult::Failure(ofTheConnection ? 0 : 400, code);
  }

  BackendResult Run(const BackendCall& call) {
    // As the client refuses to send it.
    if (call.arguments.Dump().size() > kLargestBackendRequest) {
      return BackendResult::Failure(413, backend_error::kLimitExceeded);
    }
    const auto failure = failures.find(call.name + " " + TableOf(call));
    if (failure != failures.end()) return Failure(failure->second);

    if (auto save = call.As<calls::SaveRows>()) {
      for (const calls::RowWrite& row : save->rows) {
        if (const auto refused = failures.find(NameOf(row)); refused != failures.end()) {
          return Failure(refused->second);
        }
      }
      Json::Array keys;
      for (calls::RowWrite& row : save->rows) {
        Json::Array& rows = m_rows[row.table];
        if (row.inDate.empty() && !rows.empty()) row.inDate = BackendRow(rows.front()).Text("inDate");
        if (row.inDate.empty()) {
          row.inDate = row.table + std::to_string(rows.size());
          rows.insert(rows.begin(), row.columns.Add("inDate", row.inDate).Cells());
        }
        for (Json& stored : rows) {
          if (BackendRow(stored).Text("inDate") == row.inDate) stored = row.columns.Add("inDate", row.inDate).Cells();
        }
        keys.push_back(Json().Set("inDate", row.inDate));
      }
      return BackendResult::Success(Json().Set("rows", std::move(keys)));
    }
    Json::Array& rows = m_rows[TableOf(call)];
    if (auto insert = call.As<calls::InsertRow>()) {
      const std::string key = insert->table + std::to_string(rows.size());
      rows.insert(rows.begin(), insert->columns.Add("inDate", key).Cells());
      return BackendResult::Success(Json().Set("inDate", key));
    }
    if (auto update = call.As<calls::UpdateRow>()) {
      for (Json& row : rows) {
        if (BackendRow(row).Text("inDate") != update->inDate) continue;
        row = update->columns.Add("inDate", update->inDate).Cells();
        return BackendResult::Success();
      }
      return BackendResult::Failure(404, backend_error::kNotFound);
    }
    return BackendResult::Success(Json().Set("rows", rows));
  }

  StoredRows& m_rows;
  std::deque<std::pair<BackendCall, BackendCompletion>> m_open;
  std::vector<std::string> m_calls;
  QueueState m_queue = QueueState::NotInitialized;
};

}  // namespace skewer
