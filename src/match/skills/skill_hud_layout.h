#pragma once

#include "platform/ui/builder.h"

namespace skewer {

class UIInGameSkillPanel;

// The status rows lie that far to the left and right of the middle, below the two sides' panels.
UIInGameSkillPanel& BuildSkillHud(ui::Builder hud, float rowX);

}  // namespace skewer
