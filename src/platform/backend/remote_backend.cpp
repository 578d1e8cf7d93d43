/*
 * Carries backend calls to the server on one thread and brings their answers back to the game's
 * thread. Submit pushes a job, the thread takes it through Run and Exchange, and the main queue
 * then runs the completion; SendAndWait instead blocks on a future. Enqueue joins the same path,
 * but first keeps its calls in a list while the queue holds. The queue's state belongs to the
 * game's thread, the session and the connection to the client's own, so neither needs a lock.
 */
#include "platform/backend/remote_backend.h"

#include <future>

#include "base/log.h"
#include "base/main_queue.h"
#include "protocol/endpoints.h"
#include "protocol/wire/http_client.h"

namespace skewer {
namespace {

// Marks a failure that arose in the client itself; Enqueue looks for it to stop the queue.
constexpr char kClientFault[] = "ClientFaultException";

const char* ErrorCodeOf(wire::LinkError::Kind kind) {
  using enum wire::LinkError::Kind;
  if (kind == Untrusted) return backend_error::kUntrustedServer;
  return kind == Timeout ? backend_error::kTimeout : backend_error::kUnreachable;
}

BackendResult ToResult(const std::string& call, const wire::HttpAnswer& answer) {
  try {
    Json body = Json::Parse(answer.body);
    // Looked for before the status, so a body with an error code is a failure even under status
    // 200.
    if (const Json* code = body.Find("errorCode")) {
      return BackendResult::Failure(answer.status, code->AsString(), BackendRow(body).TextOr("message"));
    }
    // A 404 without an error code counts as a success for this call alone; for others it ends as a
    // server fault.
    const bool noVersion = answer.status == 404 && call == calls::GetLatestVersion::kName;
    if (body.IsObject() && (answer.status / 100 == 2 || noVersion)) {
      return BackendResult::Success(std::move(body), answer.status);
    }
  } catch (const JsonError&) {  // NOLINT(bugprone-empty-catch): it fails below
    // Something in between has answered, such as a proxy with its error page.
  }
  return BackendResult::Failure(answer.status, backend_error::kServerFault, "the answer is not the backend's");
}

bool IsSignIn(std::string_view call) {
  return call == calls::SignUp::kName || call == calls::SignIn::kName || call == calls::SignInWithToken::kName ||
         call == calls::SignInWithFederation::kName;
}

}  // namespace

// The thread is the last member, so it starts when the rest is built and is joined before the rest
// is destroyed.
RemoteBackend::RemoteBackend(ServerAddress server, DeviceCredentials credentials, std::shared_ptr<MainQueue> queue,
                             std::chrono::milliseconds timeout)
    : m_server(std::move(server)),
      m_credentials(std::move(credentials)),
      m_mainQueue(std::move(queue)),
      m_timeout(timeout),
      m_thread([this] {
        while (auto job = m_jobs.TakeOne()) job->answer(Run(*job));
      }) {}

RemoteBackend::~RemoteBackend() {
  // Must come before Close, so that the held calls are among the jobs the thread still works
  // through.
  SendHeldCalls();
  m_jobs.Close();
}

void RemoteBackend::Initialize(BackendCompletion done) {
  // Asking for the time serves as the probe. The client may be gone when the answer comes, hence
  // the check of self; done is told either way.
  Submit(calls::GetServerTime{}, [self = Ref(this), done](const BackendResult& result) {
    if (self) self->m_initialized = result.IsSuccess();
    done(result);
  });
}

void RemoteBackend::Send(BackendCall call, BackendCompletion done) { Submit(std::move(call), std::move(done)); }

BackendResult RemoteBackend::SendAndWait(BackendCall call) {
  // Shared because std::function needs a copyable capture and a promise can only be moved. The
  // answer bypasses the main queue, whose jobs could not run while the game's thread waits here.
  const auto promise = std::make_shared<std::promise<BackendResult>>();
  auto future = promise->get_future();
  m_jobs.Push({std::move(call), [promise](BackendResult result) { promise->set_value(std::move(result)); }});
  return future.get();
}

void RemoteBackend::Enqueue(BackendCall call, BackendCompletion done) {
  if (m_holding) {
    m_held.emplace_back(std::move(call), std::move(done));
    return;
  }
  Submit(std::move(call), [self = Ref(this), done](const BackendResult& result) {
    if (self && result.ErrorCode() == kClientFault) {
      // Stopped before the handler is told, so the handler already sees the queue as stopped.
      self->StopQueue();
      self->m_onQueueError(result.ToString());
    }
    done(result);
  });
}

QueueResult RemoteBackend::InitializeQueue(Completion<const std::string&> onError) {
  if (m_queueState != QueueState::NotInitialized) return QueueResult::AlreadyInitialized;
  m_onQueueError = std::move(onError);
  m_queueState = QueueState::Running;
  SendHeldCalls();
  return QueueResult::Success;
}

QueueResult RemoteBackend::StartQueue() {
  if (m_queueState == QueueState::NotInitialized) return QueueResult::NotInitialized;
  // Success means that it was running already, Restart that it had been stopped.
  if (std::exchange(m_queueState, QueueState::Running) == QueueState::Running) return QueueResult::Success;
  SendHeldCalls();
  return QueueResult::Restart;
}

QueueResult RemoteBackend::StopQueue() {
  if (m_queueState == QueueState::NotInitialized) return QueueResult::NotInitialized;
  if (std::exchange(m_queueState, QueueState::Stopped) == QueueState::Stopped) return QueueResult::AlreadyStopped;
  // Going to the background both saves and stops the queue, in no particular order.
  m_mainQueue->Post([self = Ref(this)] {
    // The state changes at once but holding begins only here. If StartQueue ran in between,
    // holding now would strand later calls: the state would be Running, and another StartQueue
    // would return without releasing them.
    if (self && self->m_queueState == QueueState::Stopped) self->m_holding = true;
  });
  return QueueResult::Success;
}

BackendResult RemoteBackend::SaveToken(const BackendResult& signIn) {
  // Only a successful sign-in through Exchange fills this token.
  if (signIn.m_signInToken.empty()) {
    return BackendResult::Failure(0, backend_error::kUndefinedParameter, "not the result of a sign-in");
  }
  try {
    m_credentials.SaveToken(signIn.m_signInToken);
    return BackendResult::Success();
  } catch (const std::system_error& error) {
    return BackendResult::Failure(0, kClientFault, error.what());
  }
}

std::string RemoteBackend::GuestPassword() {
  try {
    return m_credentials.GuestPassword();
  } catch (const std::system_error& error) {
    log::Warning("Cannot keep a guest's password: {}", error.what());
    return {};
  }
}

void RemoteBackend::Submit(BackendCall call, std::function<void(const BackendResult&)> done) {
  m_mainQueue->OpenRequest();
  m_jobs.Push({std::move(call), [this, done = std::move(done)](BackendResult result) mutable {
                 // Moved on, so that what it has captured is destroyed on the game's thread.
                 m_mainQueue->Answer([done = std::move(done), result = std::move(result)] { done(result); });
               }});
}

void RemoteBackend::SendHeldCalls() {
  // Cleared first, or Enqueue would put each call straight back into the held list.
  m_holding = false;
  for (auto& [call, done] : std::exchange(m_held, {})) Enqueue(std::move(call), std::move(done));
}

// Turns exceptions into failed results, since one that left the thread's function would end the
// program.
BackendResult RemoteBackend::Run(Job& job) {
  try {
    if (!m_http) m_http = std::make_unique<wire::HttpClient>(m_server);
    // Time spent queued behind answered calls does not count. With 10 seconds allowed, a call made
    // at 0 behind one answered at 8 has until 18; if the server stays silent, calls made together
    // all expire at 10, not one after another.
    return Exchange(std::move(job.call), std::max(job.made, m_lastAnswer) + m_timeout);
  } catch (const wire::LinkError& error) {
    return BackendResult::Failure(0, ErrorCodeOf(error.kind), error.what());
  } catch (const std::exception& error) {
    // After a fault that is not the link's, the next job starts with a new HTTP client.
    m_http.reset();
    return BackendResult::Failure(0, kClientFault, error.what());
  }
}

BackendResult RemoteBackend::Exchange(BackendCall call, Clock::time_point deadline) {
  if (call.name == calls::SignInWithToken::kName) {
    // The saved token replaces whatever the caller put in the call, and is read only when the
    // call's turn comes. Without one the call fails here and nothing is sent.
    const std::string token = m_credentials.Token();
    if (token.empty()) return BackendResult::Failure(401, backend_error::kUndefinedUnauthorized, "no saved token");
    call = calls::SignInWithToken{token};
  }
  std::string body = call.arguments.Dump();
  if (body.size() > kLargestBackendRequest) {
    return BackendResult::Failure(413, backend_error::kLimitExceeded, "the request is too large");
  }

  BackendResult result = ToResult(call.name, m_http->Post(call.name, m_session, std::move(body), deadline));
  // Failed answers count too, as they show that the server responds; an exception from Post skips
  // this.
  m_lastAnswer = Clock::now();
  if (!result.IsSuccess()) return result;

  // Only a sign-in gives the session that signs the calls after it: a session in any other answer is no business of
  // the client's, and one that could not be sent back is the server's fault.
  if (IsSignIn(call.name)) {
    const BackendRow answer(result.m_body);
    const std::string session = answer.TextOr("session");
    const std::string token = answer.TextOr("token");
    if (!IsSecretText(session) || !IsSecretText(token)) {
      log::Warning("The answer to {} holds no session or token that could be used", call.name);
      return BackendResult::Failure(result.m_status, backend_error::kServerFault,
                                    "the sign-in answered no session that could be used");
    }
    m_session = session;
    result.m_signInToken = token;
    // Emptied once both texts are copied out, so the caller's Body holds neither; the token
    // travels on in its own field for SaveToken.
    result.m_body = Json::Object();
  } else if (call.name == calls::LogOut::kName || call.name == calls::SignOut::kName) {
    // Reached only on success: a failed log-out keeps both the session and the saved token.
    m_session.clear();
    m_credentials.ForgetToken();
  }
  return result;
}

}  // namespace skewer
