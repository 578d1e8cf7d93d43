/*
 * Declares the builder of one daily mission card, returning its face.
 */
#pragma once

#include "platform/ui/builder.h"

namespace skewer {

ui::Builder BuildDailyMissionCard(ui::Builder parent, std::string name);

}  // namespace skewer
