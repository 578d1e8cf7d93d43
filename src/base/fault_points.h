#pragma once

#include <string_view>

// The moments at which a save reaches the disk or the database: before each write, sync, rename and removal of a file,
// and before each statement that changes the database; and before each read of a saved file. A test can hear of every
// one, in order on any thread, so as to stop the process at an exact one, or make that moment fail as a full or broken
// disk would; the game itself sets no hook.
namespace skewer::fault_points {

// Answers 0 to let the moment pass, or the errno value with which it is to fail.
using Hook = int (*)(std::string_view where);

void SetHook(Hook hook);
// 0, or the error with which the hook makes this moment fail.
[[nodiscard]] int Reach(std::string_view where);

}  // namespace skewer::fault_points
