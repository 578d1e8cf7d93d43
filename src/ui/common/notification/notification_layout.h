#pragma once

#include "platform/ui/builder.h"

namespace skewer {

// It is built active, to be found and then hidden. Place it after every popup that it may have to cover.
ui::Builder BuildNotificationPopup(ui::Builder parent);

}  // namespace skewer
