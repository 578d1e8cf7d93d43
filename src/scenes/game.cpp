#include "scenes/game.h"

#include "platform/scene.h"

namespace skewer {

void RegisterScenes() {}

void StartGame() { RegisterScenes(); }

}  // namespace skewer
