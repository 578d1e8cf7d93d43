#pragma once

namespace skewer {

class Node;

void BuildLobbyScene(Node& root);

}  // namespace skewer
