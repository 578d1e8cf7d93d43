#pragma once

#include "platform/ui/builder.h"

namespace skewer {

ui::Builder BuildInvenPopup(ui::Builder room);

// A StatGauges. With `gains`, each gauge also says what the next level adds.
ui::Builder BuildStatGauges(ui::Builder parent, const ui::Place& place, bool gains);

}  // namespace skewer
