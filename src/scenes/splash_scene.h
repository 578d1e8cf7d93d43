#pragma once

namespace skewer {

class Node;

void BuildSplashScene(Node& root);

}  // namespace skewer
