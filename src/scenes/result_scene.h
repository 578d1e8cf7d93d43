#pragma once

namespace skewer {

class Node;

// Loaded over the in-game scene when its game ends.
void BuildResultScene(Node& root);

}  // namespace skewer
