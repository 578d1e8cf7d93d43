#pragma once

#include "platform/ui/builder.h"

namespace skewer {

class UILobbySubPopUp;

// The settings button opens its popup through `popups`.
void BuildTopBar(ui::Builder parent, UILobbySubPopUp& popups);
void BuildBottomMenu(ui::Builder parent);

// The place of a widgets::MenuTile beside the mode cards, in the room of a main popup. `side` is ui::kLeft or
// ui::kRight, and rows count from the top.
ui::Place SideButtonPlace(Vec2 side, int row);

}  // namespace skewer
