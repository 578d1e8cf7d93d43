#pragma once

#include <functional>
#include <future>
#include <memory>

#include "app/options.h"
#include "platform/host.h"
#include "server/server_settings.h"

namespace skewer {

namespace server {
class EmbeddedServer;
}

// The assets that lie beside the running program, or where it was installed.
std::string FindAssetFolder();
std::string DefaultDataFolder();

// All that must stand for as long as a game runs: its data folder, kept from other games; its log; and the
// embedded server, unless another is named. Throws a FatalError that says what to do.
class Launcher {
 public:
  // The embedded server checks its saves and starts meanwhile.
  explicit Launcher(const Options& options, const server::ServerSettings& embedded = {});
  ~Launcher();

  // Without the embedded server's URL while it is still starting: the engine waits for that where the server is
  // first needed, by AwaitServerUrl. The launcher must outlive the engine that these are given to.
  const HostSettings& Settings() const { return m_settings; }
  // Waits for the embedded server, and throws a FatalError that says what to do if it could not start, at every call.
  std::string AwaitServerUrl() const;
  // Null when the game plays on another server. Waits like AwaitServerUrl.
  const server::EmbeddedServer* Server() const {
    AwaitServerUrl();
    return m_server.get();
  }

 private:
  class FolderLock;

  HostSettings m_settings;
  std::unique_ptr<FolderLock> m_lock;
  mutable std::future<std::unique_ptr<server::EmbeddedServer>> m_starting;
  mutable std::unique_ptr<server::EmbeddedServer> m_server;
  mutable std::string m_failure;
};

// For main(): turns whatever `run` throws into one line on the terminal and a failing exit status.
int ExitStatusOf(const std::function<void()>& run);

}  // namespace skewer
