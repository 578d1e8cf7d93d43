/*
 * Runs one client as an engine service and keeps the relay's messages waiting through a level
 * load: `LoadNetworkLevel` starts the load and holds them, and the first `OnBeginFrame` that finds
 * the load done releases them.
 */
#include "platform/multiplayer.h"

#include "platform/engine.h"

namespace skewer {
namespace {

struct MultiplayerHolder : EngineService {
  explicit MultiplayerHolder(Engine& engine)
      : client({engine.ServerUrl(), engine.Settings().serverCa}, engine.Queue()) {}

  // A frame after the load, when the new components have started too.
  void OnBeginFrame() override {
    if (!load || !load->isDone) return;
    // Cleared before the release, which runs handlers: one of them may call `LoadNetworkLevel`
    // again, and its new load must stay.
    load.reset();
    client.ReleaseMessages();
  }

  void OnBackground(bool inBackground) override { client.SetInBackground(inBackground); }

  MultiplayerClient client;
  std::shared_ptr<SceneLoad> load;
};

MultiplayerHolder& Holder() { return Engine::Current().Service<MultiplayerHolder>(); }

}  // namespace

MultiplayerClient& Multiplayer() { return Holder().client; }

void LoadNetworkLevel(const std::string& sceneName) {
  Holder().load = Scenes::LoadInBackground(sceneName);
  Multiplayer().HoldMessages();
}

}  // namespace skewer
