#pragma once

namespace skewer {

class Node;

void BuildTitleScene(Node& root);

// The title scene's part that outlives it: the GameManager and every manager below it. Returns its node.
Node& BuildGameManager(Node& root);

}  // namespace skewer
