#pragma once

#include "platform/ui/builder.h"

namespace skewer {

// Fills the room of a main popup, and leaves its sides to the tiles.
ui::Builder BuildMapCarousel(ui::Builder parent);
// Built hidden.
ui::Builder BuildMapInfoPopup(ui::Builder parent);
// A UIMatchMedal: the medal over its name. It is made for about 150 x 150.
ui::Builder BuildMatchMedal(ui::Builder parent, const ui::Place& place);

}  // namespace skewer
