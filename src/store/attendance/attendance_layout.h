/*
 * Declares the function that builds the attendance popup under a parent.
 */
#pragma once

#include "platform/ui/builder.h"

namespace skewer {

ui::Builder BuildAttendancePopup(ui::Builder parent);

}  // namespace skewer
