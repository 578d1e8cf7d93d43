#pragma once

#include "platform/ui/builder.h"

namespace skewer {

// The Play screen with its map carousel, in the room of the lobby's main popups.
ui::Builder BuildModeSelectPopup(ui::Builder room);

}  // namespace skewer
