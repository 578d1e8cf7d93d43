#pragma once

#include "platform/ui/builder.h"

namespace skewer {

// All of the title screen that is only there to be looked at: the market, the logo, and foods that dance and fly.
void BuildTitleScenery(ui::Builder parent);

}  // namespace skewer
