/*
 * Declares the function that builds the versus screen below a canvas.
 */
#pragma once

#include "platform/ui/builder.h"

namespace skewer {

void BuildVersusScreen(ui::Builder canvas);

}  // namespace skewer
