#pragma once

#include "platform/ui/builder.h"

namespace skewer {

// It is built hidden. Place it after the settings popup, which it covers.
ui::Builder BuildLanguagePopup(ui::Builder parent);

}  // namespace skewer
