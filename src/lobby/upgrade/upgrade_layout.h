/*
 * Declares the builder of the upgrade popup, which it returns hidden.
 */
#pragma once

#include "platform/ui/builder.h"

namespace skewer {

ui::Builder BuildUpgradePopup(ui::Builder parent);

}  // namespace skewer
