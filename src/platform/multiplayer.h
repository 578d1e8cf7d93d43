#pragma once

// The game's way to the room relay: `Multiplayer()` for the connection, the lobby and the room, and a `NetworkView`
// on each node that exchanges calls with its twin on the other members' devices.

#include "platform/multiplayer/multiplayer_client.h"
#include "platform/multiplayer/network_view.h"

namespace skewer {

// The running engine's client.
MultiplayerClient& Multiplayer();

// Loads a scene in place of all others. What the room says meanwhile is held back until the scene is there and the
// scene loader's subscribers have been told, so that no call is lost for want of its view.
void LoadNetworkLevel(const std::string& sceneName);

}  // namespace skewer
