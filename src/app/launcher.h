#pragma once

#include <functional>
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
  explicit Launcher(const Options& options, const server::ServerSettings& embedded = {});
  ~Launcher();

  const HostSettings& Settings() const { return m_settings; }
  // Null when the game plays on another server.
  const server::EmbeddedServer* Server() const { return m_server.get(); }

 private:
  class FolderLock;

  HostSettings m_settings;
  std::unique_ptr<FolderLock> m_lock;
  std::unique_ptr<server::EmbeddedServer> m_server;
};

// For main(): turns whatever `run` throws into one line on the terminal and a failing exit status.
int ExitStatusOf(const std::function<void()>& run);

}  // namespace skewer
