#pragma once

#include "platform/scene/component.h"

namespace skewer {

// Hooks for behaviour that only the foods of one shape would have.
class CharacterFoodRect final : public Component {};
class CharaterFoodCircle final : public Component {};

}  // namespace skewer
