/*
 * Builds the option popup and the tooltip under a given parent.
 */
#pragma once

#include "platform/ui/builder.h"

namespace skewer {

ui::Builder BuildOptionPopup(ui::Builder parent);
ui::Builder BuildToolTip(ui::Builder parent);

}  // namespace skewer
