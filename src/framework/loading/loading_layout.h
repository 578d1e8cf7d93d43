#pragma once

#include "platform/ui/builder.h"

namespace skewer {

// The loading screen with its LoadingSceneCtrl and DataLoader. It covers and blocks the whole screen.
void BuildLoadingScreen(ui::Builder canvas);

}  // namespace skewer
