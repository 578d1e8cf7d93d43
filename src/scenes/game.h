#pragma once

namespace skewer {

// Tells the running engine how to build every scene of the game.
void RegisterScenes();

// Registers the scenes and loads the first one.
void StartGame();

}  // namespace skewer
