/*
 * Declares the call that builds the title screen and returns its panel.
 */
#pragma once

#include "platform/ui/builder.h"

namespace skewer {

class UITitlePanel;

UITitlePanel& BuildTitlePanel(ui::Builder canvas);

}  // namespace skewer
