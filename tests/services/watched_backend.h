#pragma once

#include <map>

#include "base/main_queue.h"
#include "platform/application.h"
#include "platform/backend/remote_backend.h"
#include "platform/engine.h"

namespace skewer {

// The real client, except that a test sees every call and can answer some in the server's place.
class WatchedBackend final : public BackendClient {
 public:
  // Replaces the running game's client, before the title screen has started.
  static WatchedBackend& Install() {
    ReplaceBackend(std::make_unique<WatchedBackend>());
    return static_cast<WatchedBackend&>(Backend());
  }

  // Runs before each call goes out. What it returns is the answer, and the server then hears nothing.
  std::function<std::optional<BackendResult>(const BackendCall&)> intercept;
  // Where set, it is handed each answer's delivery and decides when that happens.
  std::function<void(std::function<void()> deliver)> carry;
  // Runs on each answer of the server, which the game then gets only if this gives none in its place: a call that
  // arrived but whose answer was lost.
  std::function<std::optional<BackendResult>(const BackendCall&, const BackendResult&)> lose;
  std::map<std::string, int> counts;

  void Send(BackendCall call, BackendCompletion done) override {
    done = Carried(call, done);
    if (!Intercept(call, done)) m_real.Send(std::move(call), done);
  }
  void Enqueue(BackendCall call, BackendCompletion done) override {
    done = Carried(call, done);
    if (!Intercept(call, done)) m_real.Enqueue(std::move(call), done);
  }

  void Initialize(BackendCompletion done) override { m_real.Initialize(done); }
  bool IsInitialized() const override { return m_real.IsInitialized(); }
  BackendResult SendAndWait(BackendCall call) override {
    const BackendResult answer = m_real.SendAndWait(call);
    return lose ? lose(call, answer).value_or(answer) : answer;
  }
  QueueState GetQueueState() const override { return m_real.GetQueueState(); }
  QueueResult InitializeQueue(Completion<const std::string&> onError) override {
    return m_real.InitializeQueue(onError);
  }
  QueueResult StartQueue() override { return m_real.StartQueue(); }
  QueueResult StopQueue() override { return m_real.StopQueue(); }
  BackendResult SaveToken(const BackendResult& signIn) override { return m_real.SaveToken(signIn); }
  std::string GuestPassword() override { return m_real.GuestPassword(); }

 private:
  BackendCompletion Carried(const BackendCall& call, const BackendCompletion& done) {
    if (!carry && !lose) return done;
    return {&m_real, [this, call, done](const BackendResult& answer) {
              const BackendResult result = lose ? lose(call, answer).value_or(answer) : answer;
              if (!carry) return done(result);
              carry([=] { done(result); });
            }};
  }

  bool Intercept(const BackendCall& call, const BackendCompletion& done) {
    ++counts[call.name];
    const auto answer = intercept ? intercept(call) : std::nullopt;
    if (answer) Engine::Current().Queue()->Post([=] { done(*answer); });
    return answer.has_value();
  }

  const HostSettings& m_settings = Application::Settings();
  RemoteBackend m_real{{Application::ServerUrl(), m_settings.serverCa},
                       DeviceCredentials(m_settings.dataDir, m_settings.serverIdentity),
                       Engine::Current().Queue()};
};

}  // namespace skewer
