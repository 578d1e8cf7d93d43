#pragma once

#include <iosfwd>

#include "platform/headless/driver.h"

namespace skewer {

// The exit dialog's button that really quits, which the monkey leaves alone.
inline constexpr const char* kQuitButton = "QuitButton";

// Plays a script, whose lines are described in docs/architecture.md. At the first failure it throws a DriveError that
// begins with the line's number.
void RunScript(Driver& driver, std::istream& script, std::ostream& out);

}  // namespace skewer
