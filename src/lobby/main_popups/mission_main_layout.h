/*
 * Declares the function that builds the missions popup under a parent.
 */
#pragma once

#include "platform/ui/builder.h"

namespace skewer {

ui::Builder BuildMissionMainPopup(ui::Builder parent);

}  // namespace skewer
