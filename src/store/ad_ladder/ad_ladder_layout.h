/*
 * Declares the function that builds the reward-ad popup under a parent.
 */
#pragma once

#include "platform/ui/builder.h"

namespace skewer {

ui::Builder BuildRewardAdPopup(ui::Builder parent);

}  // namespace skewer
