#pragma once

#include "platform/ui/builder.h"

namespace skewer {

// The podium and the top three fill a column of this width at the left, below `roomForTabs`; the player's
// neighbourhood takes the rest.
inline constexpr float kPodiumWidth = 600;

ui::Builder BuildRankList(ui::Builder parent, float roomForTabs);

}  // namespace skewer
