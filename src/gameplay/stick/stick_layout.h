#pragma once

#include "platform/scene.h"

namespace skewer {

class InGameStickCenter;

// A field's pool of sticks, with the points at which they start, hold and are collected.
InGameStickCenter& BuildStickCenter(Node& stage);

}  // namespace skewer
