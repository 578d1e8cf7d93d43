/*
 * Declares the function that builds the box-opening popup under a parent.
 */
#pragma once

#include "platform/ui/builder.h"

namespace skewer {

ui::Builder BuildBoxOpenPopup(ui::Builder parent);

}  // namespace skewer
