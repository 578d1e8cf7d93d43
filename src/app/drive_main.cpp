/*
 * Runs the game without a window, from the script on standard input.
 */
#include <iostream>

#include "app/launcher.h"
#include "app/script.h"
#include "base/files.h"
#include "scenes/game.h"

int main(int argc, char** argv) {
  using namespace skewer;
  return ExitStatusOf([&] {
    auto options = ParseOptions(Program::Driver, argc, argv);
    if (!options) return;
    // Declared before the launcher, so that a temporary folder outlives the lock and the log that
    // the launcher keeps in it.
    std::optional<TemporaryFolder> fresh;
    if (options->dataDir.empty()) options->dataDir = fresh.emplace().Path();

    const Launcher launcher(*options);
    Driver driver(launcher.Settings());
    driver.realTime = options->realTime;
    driver.GetHost().width = options->width;
    driver.GetHost().height = options->height;
    StartGame();
    driver.RunFrames();
    RunScript(driver, std::cin, std::cout);
  });
}
