#pragma once

#include "platform/headless/driver.h"

// The taps that every player makes before the game proper, for scripts and tests that are about something else.
namespace skewer {

// From the splash or the title screen, with the stored sign-in or as a new guest, until the lobby has started.
void PassTitle(Driver& driver);

// Through the tutorial, if it is on, and the popups that greet the player, to the Play screen. The nickname chosen is
// the first of "Chef", "Chef2", "Chef3"... that is free.
void PassWelcome(Driver& driver);

}  // namespace skewer
