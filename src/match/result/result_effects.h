#pragma once

#include "platform/ui/builder.h"

// What the layouts of both result panels share.
namespace skewer {

// A ParticleSystem that rains confetti from a line of that width for a few seconds, once it is played.
ui::Builder BuildConfetti(ui::Builder parent, const ui::Place& place, float width);

// Shows the node a moment after its parent, so that the last hurried taps of the game do not press it.
void RevealLate(ui::Builder buttons);

}  // namespace skewer
