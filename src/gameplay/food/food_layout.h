#pragma once

#include "platform/scene.h"

namespace skewer {

// The templates of the food pool.
Node& BuildFood(Node& parent);
Node& BuildBomb(Node& parent);

}  // namespace skewer
