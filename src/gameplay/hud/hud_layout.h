#pragma once

namespace skewer {

class Node;

// Adds "UiManager" with the single-player HUD and the hit feedback, and returns it: the match HUD belongs below it.
Node& BuildInGameHud(Node& sceneRoot);

}  // namespace skewer
