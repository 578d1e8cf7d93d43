#pragma once

#include "platform/scene.h"

// The game's ways to the world outside it, each with the service that stands behind it and its settings.
namespace skewer {

// The backend, ads, sharing and the server's notices, below the game manager.
void BuildOnlineServices(Node& gameManager);
// On an object of its own.
void BuildPurchases(Node& root);

}  // namespace skewer
