/*
 * Declares the function that builds the rankings popup under a parent.
 */
#pragma once

#include "platform/ui/builder.h"

namespace skewer {

ui::Builder BuildRankingMainPopup(ui::Builder parent);

}  // namespace skewer
