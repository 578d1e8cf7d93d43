#pragma once

namespace skewer {

class Node;

// The in-game scene with the developer's menu over it. No screen of the game leads here.
void BuildDeveloperScene(Node& root);

}  // namespace skewer
