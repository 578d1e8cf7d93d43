#pragma once

#include <chrono>
#include <memory>
#include <thread>

#include "base/work_queue.h"
#include "platform/backend.h"
#include "platform/backend/device_credentials.h"
#include "protocol/server_address.h"

namespace skewer {

class MainQueue;
namespace wire {
class HttpClient;
}

// The client of a real server. Direct and queued calls share one thread and one connection, so no call can overtake
// an earlier one: not a save an older save, and not any call the sign-in whose session it needs.
class RemoteBackend final : public BackendClient, public Referable {
 public:
  // A call fails once it has waited `timeout` without the server answering anything.
  RemoteBackend(ServerAddress server, DeviceCredentials credentials, std::shared_ptr<MainQueue> queue,
                std::chrono::milliseconds timeout = std::chrono::seconds(10));
  ~RemoteBackend() override;

  void Initialize(BackendCompletion done) override;
  bool IsInitialized() const override { return m_initialized; }

  void Send(BackendCall call, BackendCompletion done = {}) override;
  BackendResult SendAndWait(BackendCall call) override;

  void Enqueue(BackendCall call, BackendCompletion done = {}) override;
  QueueState GetQueueState() const override { return m_queueState; }
  QueueResult InitializeQueue(Completion<const std::string&> onError) override;
  QueueResult StartQueue() override;
  QueueResult StopQueue() override;

  BackendResult SaveToken(const BackendResult& signIn) override;
  std::string GuestPassword() override;

 private:
  using Clock = std::chrono::steady_clock;

  struct Job {
    BackendCall call;
    std::function<void(BackendResult)> answer;
    Clock::time_point made = Clock::now();
  };

  void Submit(BackendCall call, std::function<void(const BackendResult&)> done);
  void SendHeldCalls();

  // On the client's own thread.
  BackendResult Run(Job& job);
  BackendResult Exchange(BackendCall call, Clock::time_point deadline);

  const ServerAddress m_server;
  const DeviceCredentials m_credentials;
  const std::shared_ptr<MainQueue> m_mainQueue;
  const std::chrono::milliseconds m_timeout;

  // The game's thread.
  bool m_initialized = false;
  QueueState m_queueState = QueueState::NotInitialized;
  bool m_holding = true;
  std::vector<std::pair<BackendCall, BackendCompletion>> m_held;
  Completion<const std::string&> m_onQueueError;

  // The client's own thread.
  std::unique_ptr<wire::HttpClient> m_http;
  std::string m_session;
  Clock::time_point m_lastAnswer;

  WorkQueue<Job> m_jobs;
  std::jthread m_thread;
};

}  // namespace skewer
