#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/event.h"
#include "platform/scene.h"
#include "player/records/back_end_data.h"
#include "player/save_problem.h"
#include "protocol/backend_calls.h"

namespace skewer {

class BackendResult;
class Outbox;
struct BackendCall;

// Moves saved records between memory and the account's tables on the backend, each call either directly or through
// the request queue. The player's own records must outlive their calls, as those of UserManager do.
class BackEndGameInfomation final : public Component {
 public:
  BackEndGameInfomation();
  ~BackEndGameInfomation() override;

  // Starts the request queue.
  void Init();
  // Ignores every answer still to come, so that none reaches the records of the next account.
  void Release();

  // A read that finds no row inserts the record as it stands, and then completes with `onInserted` if there is one.
  // A read that fails changes nothing and never completes: the player is told, and offered a restart.
  void LoadPrivateData(BackEndData& record, Completion<> onRead, Completion<> onInserted = {});
  void LoadPrivateDataByAsyncQueue(BackEndData& record, Completion<> onRead, Completion<> onInserted = {});
  void LoadMyPublicDataByAsyncQueue(BackEndData& record, Completion<> onRead);
  // The newest row of a public table, whoever owns it.
  void LoadPublicData(BackEndData& record, Completion<> onRead);
  void LoadPublicDataByAsyncQueue(BackEndData& record, Completion<> onRead);
  // A hook for reading every record at once; UserManager asks for them one by one.
  void LoadAllBackEndDataAsync() {}

  // Reads the public row of the account whose key is in the record's `inDate`. It answers false, with the record
  // unchanged, when there is no usable row. The record need only last as long as the completion's owner.
  void GetPublicDataByGamerIndate(BackEndData& record, Completion<bool> onAnswer);

  // A write carries the record's values as they are now, and completes whether or not it succeeds. Inserting a record
  // that has a row, or is about to get one, updates that row.
  void InsertData(BackEndData& record, Completion<> onDone = {});
  void InsertDataByAsncQueue(BackEndData& record, Completion<> onDone = {});
  void UpdateData(BackEndData& record, Completion<> onDone = {});
  void UpdateDataByAsncQueue(BackEndData& record, Completion<> onDone = {});
  // Writes the records' values as they are now, and settles those receipts of claims, in one transaction through the
  // queue: all of it or none. Completes with nothing once it arrived, or with why not. Should they not fit in one
  // request, they go in as few as they fit in, the receipts with the first records, rather than never.
  void SaveTogether(const std::vector<BackEndData*>& records, std::vector<std::string> receipts,
                    Completion<SaveProblem> onDone = {});
  // Opens the account's saves that have not reached the server, and sends them, ahead of whatever is queued after
  // this: the reads of the account's records then find them. Until the account is released, a save that gets no
  // answer is kept there and sent again, ever less often, until it lands.
  void SendUnsentSaves();
  bool HasUnsentSaves() const;
  // The caller's private rows of a table, newest first, through the queue. Nothing is heard once the account is
  // released.
  void ReadRows(const std::string& table, int limit, std::function<void(const BackendResult&)> onAnswer);
  // Whether the record's last write failed.
  bool IsUnsaved(const BackEndData& record) const { return m_unsaved.contains(&record); }
  // Whether the server refused it, or a write with it, as one that asking again cannot change: too large, malformed,
  // a row that is not there.
  bool IsRefused(const BackEndData& record) const { return m_refused.contains(&record); }

  // The record is back as the server holds it, so its last failure no longer counts.
  void ForgetFailure(const BackEndData& record) {
    m_unsaved.erase(&record);
    m_refused.erase(&record);
  }

  void AsyncQueueExceptionEvent(const std::string& message);

  // With the error code and the table's name.
  Event<const std::string&, const std::string&> OnUpdateDataFailed;

 protected:
  void OnFrame() override;
  void OnBackground(bool inBackground) override;
  void OnQuit() override;

 private:
  enum class Route { Direct, Queued };
  struct Write;

  void Request(Route route, BackendCall call, std::function<void(const BackendResult&)> onAnswer);
  void Read(Route route, BackendCall call, BackEndData& record, Completion<> onRead, Completion<> onInserted);
  void Insert(Write write);
  void Update(Write write);
  void NoteOutcome(const BackEndData& record, const BackendResult& result);
  void SendHeldWrites();
  // Of a save that has been answered.
  void KeepOrForget(const calls::SaveRows& save, std::uint64_t serial, const BackendResult& result);
  void SendOutbox();
  void RetryLater(const BackendResult& result);
  // The version of the row of the table that this device last heard of.
  std::int64_t VersionOf(std::string_view table) const;
  void HeardVersion(const std::string& table, const Json* version);
  // A save was refused as stale: it is told once it can be, and what the server holds is shown.
  void NoteStale();
  // Whether a notice of the saves can be shown now.
  bool CanTell() const;
  void ShowStale();
  // The outbox is empty: a later failure is told anew.
  void StopFailing();

  // Owns the completions of the account's requests.
  std::unique_ptr<Scope> m_account = std::make_unique<Scope>();
  // For each record whose insert is under way, the later writes that wait for its row key.
  std::map<BackEndData*, std::vector<Write>> m_heldWrites;
  std::set<const BackEndData*> m_unsaved;
  std::set<const BackEndData*> m_refused;
  bool m_bFailedUpdateData = false;
  bool m_bFailedLoadData = false;
  // The version of each of the account's rows that this device last read or wrote, by table: what its next write of
  // the row is based on.
  std::map<std::string, std::int64_t, std::less<>> m_versions;
  bool m_rowsRead = false;
  // This device, as its writes name it.
  std::string m_writer;
  // A save, or what the outbox held, came too late: the account was saved from another device meanwhile.
  bool m_stale = false;
  // And what this device shows holds some of it, so the rows must be read again.
  bool m_staleShown = false;
  // What the outbox held but could not be read, to be told once it can be.
  std::string m_unsentSetAside;
  // A row that the server gave but that makes no sense: no connection mends that, and nothing may overwrite it.
  std::string m_unreadableTable;

  std::unique_ptr<Outbox> m_outbox;
  // The records that saves have carried, by table, so that the outbox can tell them when it has sent theirs.
  std::map<std::string, BackEndData*, std::less<>> m_byTable;
  // Each save is numbered, so that an older one never takes the place of a newer one in the outbox.
  std::uint64_t m_lastSerial = 0;
  // While saves are on their way, the outbox waits: what it holds may be older than what they carry.
  int m_savesUnderway = 0;
  float m_retryAt = 0;
  float m_retryDelay = 0;
  // Since the outbox began to fail, without a save landing.
  float m_failingSince = -1;
  bool m_toldUnsent = false;
};

}  // namespace skewer
