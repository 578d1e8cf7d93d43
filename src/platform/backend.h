#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/event.h"
#include "base/json.h"
#include "protocol/backend_calls.h"
#include "protocol/cells.h"

// The game's way to the backend service. "protocol/backend_calls.h" lists the calls and what they answer.
//   Backend().Send(calls::UseCoupon{code}, {this, [this](const BackendResult& result) { ... }});
//   Backend().Enqueue(calls::UpdateRow{table, inDate, GetParam()}, {this, ...});
namespace skewer {

class BackendResult {
 public:
  // A failure without any code: what a field holds before the first answer.
  BackendResult() = default;
  static BackendResult Success(Json body = Json::Object(), int status = 200);
  static BackendResult Failure(int status, std::string errorCode, std::string message = {});

  bool IsSuccess() const { return m_success; }
  // Such as "200" or "403"; "0" when the server did not answer.
  std::string StatusCode() const { return std::to_string(m_status); }
  // One of `backend_error`; empty on success.
  const std::string& ErrorCode() const { return m_errorCode; }
  const Json& Body() const { return m_body; }

  // The rows of a list in the body, none if it is absent. They are valid as long as this result.
  std::vector<BackendRow> Rows(std::string_view list = "rows") const;
  // The key of the row that an insert made.
  std::string InDate() const { return BackendRow(m_body).TextOr("inDate"); }

  // The codes and the server's reason. It holds nothing of the body, so it is safe to log.
  std::string ToString() const;

 private:
  friend class RemoteBackend;

  bool m_success = false;
  int m_status = 0;
  std::string m_errorCode;
  std::string m_message;
  Json m_body;
  std::string m_signInToken;
};

using BackendCompletion = Completion<const BackendResult&>;

// Any of `calls`, with its values as they were when this was made.
struct BackendCall {
  template <typename Call>
    requires requires { Call::kName; }
  BackendCall(Call call) : name(Call::kName), arguments(Fields::Write(std::move(call))) {}

  template <typename Call>
  std::optional<Call> As() const {
    if (name != Call::kName) return std::nullopt;
    return Fields::Read<Call>(arguments);
  }

  std::string name;
  Json arguments;
};

enum class QueueState { NotInitialized, Running, Stopped };
enum class QueueResult {
  Success,
  NotInitialized,
  AlreadyInitialized,
  ThreadNotWorking,
  Exception,
  Restart,
  AlreadyStopped,
};
const char* NameOf(QueueResult result);

// Every call is answered exactly once, on the game's thread and never from within the function that made it; a
// server that stays silent gives `backend_error::kTimeout`. Calls reach the server in the order they were made.
// Whatever is still unsent when the client is destroyed is sent then, so that saves made on quitting arrive.
class BackendClient {
 public:
  virtual ~BackendClient() = default;

  // Fails unless the server can be reached and trusted, so that the player is not told that it is under maintenance.
  virtual void Initialize(BackendCompletion done) = 0;
  virtual bool IsInitialized() const = 0;
  // That of the application package, which only a phone build has.
  virtual std::string SigningHash() const { return {}; }

  virtual void Send(BackendCall call, BackendCompletion done = {}) = 0;
  // Holds up the frame until the answer is there.
  virtual BackendResult SendAndWait(BackendCall call) = 0;

  // Like `Send`, but the call waits while the queue is not running.
  virtual void Enqueue(BackendCall call, BackendCompletion done = {}) = 0;
  virtual QueueState GetQueueState() const = 0;
  // Starts the queue. `onError` is told of a fault in the client itself, which also stops the queue.
  virtual QueueResult InitializeQueue(Completion<const std::string&> onError) = 0;
  virtual QueueResult StartQueue() = 0;
  // What has been enqueued up to the end of this frame still goes out.
  virtual QueueResult StopQueue() = 0;

  // Keeps the token of a successful sign-in on the device for `calls::SignInWithToken`.
  virtual BackendResult SaveToken(const BackendResult& signIn) = 0;
  // A random password for this device's guest account on this server, made at first use and kept like the token.
  // Empty if it cannot be kept or read, which no sign-up accepts.
  virtual std::string GuestPassword() = 0;
};

// The running engine's client.
BackendClient& Backend();
// For tests: gives the running engine another client.
void ReplaceBackend(std::unique_ptr<BackendClient> client);

}  // namespace skewer
