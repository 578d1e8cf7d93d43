#pragma once

namespace skewer {

class Node;

void BuildMatchingLobbyScene(Node& root);

}  // namespace skewer
