#pragma once

namespace skewer {

class Node;

void BuildLoadingScene(Node& root);

}  // namespace skewer
