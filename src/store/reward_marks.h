#pragma once

#include "platform/ui/builder.h"

// How every card with a reward shows its state. Both are built hidden.
namespace skewer {

// A ring around the card, for a reward that can be taken now.
ui::Builder BuildClaimableRing(ui::Builder card, std::string name);
// A shade over the card and a stamp at `stamp`, for a reward that has been taken.
ui::Builder BuildReceivedStamp(ui::Builder card, std::string name, const ui::Place& stamp = ui::Sized(72, 72));

}  // namespace skewer
