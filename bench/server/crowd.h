#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include "protocol/server_address.h"

// Thousands of relay clients on the calling thread.
namespace skewer::bench {

// Calls `whileIdle` when that many have joined the lobby.
void IdleInLobby(const ServerAddress& server, int clients, const std::function<void()>& whileIdle);

// Fills the rooms with two members each, who then call each other. Gives every call's milliseconds on the way.
std::vector<double> PlayInRooms(const ServerAddress& server, int rooms, int callsPerSecond, std::chrono::seconds span);

}  // namespace skewer::bench
