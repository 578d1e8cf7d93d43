#pragma once

#include "platform/ui/builder.h"

namespace skewer {

// A canvas of its own, over the lobby's.
void BuildTutorial(ui::Builder parent);

}  // namespace skewer
