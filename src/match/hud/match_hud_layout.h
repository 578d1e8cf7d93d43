#pragma once

#include "platform/ui/builder.h"

namespace skewer {

class UIInGameMatchCanvas;

// The match HUD on a canvas of its own, below the node that has the UIInGameManager.
UIInGameMatchCanvas& BuildMatchHud(ui::Builder uiManager);

}  // namespace skewer
