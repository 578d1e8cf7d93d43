#pragma once

namespace skewer {

// Greets the player with the events and, once those are closed, the attendance rewards, once each time the lobby
// opens. Outside the lobby it does nothing.
void WelcomeToLobby();

}  // namespace skewer
