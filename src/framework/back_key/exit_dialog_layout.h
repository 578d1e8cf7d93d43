#pragma once

#include "platform/ui/builder.h"

namespace skewer {

class InputManager;

// Asks whether to quit, on a canvas of its own over everything else.
void BuildExitDialog(ui::Builder parent, InputManager& input);

}  // namespace skewer
