#pragma once

#include <string_view>

// The moments at which a save reaches the disk or the database: before each write, rename and removal of a file, and
// before each statement that changes the database. A test can hear of every one, in order on any thread, so as to stop
// the process at an exact one; the game itself sets no hook.
namespace skewer::fault_points {

using Hook = void (*)(std::string_view where);

void SetHook(Hook hook);
void Reach(std::string_view where);

}  // namespace skewer::fault_points
