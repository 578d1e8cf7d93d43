#pragma once

#include <optional>
#include <vector>

#include "platform/scene/node.h"
#include "platform/ui/label.h"

// What a player looking at the screen could see and reach.
namespace skewer::inspection {

// Active, not faded out, and not wholly outside the screen or a mask. It may still lie behind something.
bool IsVisible(const Node& node);
std::vector<const ui::Label*> VisibleLabels();

// A screen position at which a press reaches the node, a control within it, or the control it is part of.
std::optional<Vec2> TapPoint(const Node& node);
// The controls that a tap would work on now.
std::vector<Node*> TappableNodes();

}  // namespace skewer::inspection
