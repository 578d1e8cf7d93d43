#pragma once

#include "platform/ui/builder.h"

namespace skewer {

class LobbyNetwork;

// Adds "LobbyNetwork" and its hidden "UIMatchPopup". The parent fills the screen, above all else that can be tapped.
LobbyNetwork& BuildMatchmaking(ui::Builder parent);

}  // namespace skewer
