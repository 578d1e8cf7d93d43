#pragma once

#include "platform/ui/builder.h"

namespace skewer {

// Both fill the screen, and are built hidden.
ui::Builder BuildResultPanel(ui::Builder canvas);
ui::Builder BuildMatchResultPanel(ui::Builder canvas);

}  // namespace skewer
