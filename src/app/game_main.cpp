#include <optional>
#include <random>

#include "app/launcher.h"
#include "base/log.h"
#include "platform/desktop/desktop_host.h"
#include "platform/engine.h"
#include "scenes/game.h"

int main(int argc, char** argv) {
  using namespace skewer;
  return ExitStatusOf([&] {
    auto options = ParseOptions(Program::Game, argc, argv);
    if (!options) return;
    if (options->dataDir.empty()) options->dataDir = DefaultDataFolder();
    options->seed = std::random_device()();

    try {
      const Launcher launcher(*options);
      try {
        // The window opens, and the first scenes are shown, while the embedded server checks the saves. The first
        // call to the server waits for it, and a server that could not start ends the game there with its message.
        // Damaged saves are named before a window that cannot open.
        std::optional<DesktopHost> host;
        try {
          host.emplace(options->fullscreen);
        } catch (const std::exception&) {
          launcher.AwaitServerUrl();
          throw;
        }
        HostSettings settings = launcher.Settings();
        settings.systemLanguage = DesktopHost::SystemLanguageCode();
        settings.audio = true;
        Engine engine(*host, settings);
        StartGame();
        host->Run(engine);
      } catch (const std::exception& error) {
        log::Error("{}", error.what());
        throw;
      }
    } catch (const std::exception& error) {
      DesktopHost::ShowFatalError(error.what());
      throw;
    }
  });
}
