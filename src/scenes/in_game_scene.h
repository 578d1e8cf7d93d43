#pragma once

namespace skewer {

class Node;

// The one scene that all three game modes play.
void BuildInGameScene(Node& root);

}  // namespace skewer
