#pragma once

#include "platform/ui/builder.h"

// The tutorial's moving pictures. Each fills its parent.
namespace skewer::lessons {

void BuildTiming(ui::Builder parent);
void BuildFullStick(ui::Builder parent);
void BuildClock(ui::Builder parent);
void BuildLetters(ui::Builder parent);
void BuildBomb(ui::Builder parent);
void BuildRivals(ui::Builder parent);
void BuildUpgrades(ui::Builder parent);

}  // namespace skewer::lessons
