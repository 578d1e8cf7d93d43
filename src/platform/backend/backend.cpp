/*
 * Finds the running engine's backend client and makes a real one when none is there yet. The
 * client is kept in one of the engine's services, so later calls get the same one, and a client
 * put there beforehand by ReplaceBackend is used as it stands.
 */
#include "platform/backend.h"

#include "platform/backend/remote_backend.h"
#include "platform/engine.h"

namespace skewer {
namespace {

struct BackendHolder : EngineService {
  std::unique_ptr<BackendClient> client;
};

}  // namespace

BackendClient& Backend() {
  Engine& engine = Engine::Current();
  std::unique_ptr<BackendClient>& client = engine.Service<BackendHolder>().client;
  if (!client) {
    // The first call waits here for a server that is still starting.
    const std::string& url = engine.ServerUrl();
    const HostSettings& settings = engine.Settings();
    // Without a configured identity the URL names the server, so a changed URL then leads to
    // another folder of credentials.
    const std::string& identity = settings.serverIdentity.empty() ? url : settings.serverIdentity;
    client = std::make_unique<RemoteBackend>(ServerAddress{url, settings.serverCa},
                                             DeviceCredentials(settings.dataDir, identity), engine.Queue());
  }
  return *client;
}

void ReplaceBackend(std::unique_ptr<BackendClient> client) {
  Engine::Current().Service<BackendHolder>().client = std::move(client);
}

}  // namespace skewer
