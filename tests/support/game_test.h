#pragma once

#include <memory>

#include "app/launcher.h"
#include "support/engine_test.h"

namespace skewer {

// Boots the whole game, as skewer-drive does, on storage that is fresh for each test.
class GameTest : public testing::Test {
 protected:
  GameTest() { options.dataDir = dataFolder.Path(); }

  // Set these before starting. The server is the embedded one unless `options.server` names another.
  Options options;
  server::ServerSettings serverSettings{.cheapPasswords = true};
  PlatformKind platform = PlatformKind::Desktop;

  // Leaves the game before its first frame, with the splash scene about to load.
  Driver& Start();
  // Starts it with the title scene, past the splash; every application-wide manager exists when this returns.
  Driver& StartAtTitle();
  // Goes in as a player does, as a guest or with the stored sign-in, and stops when the lobby has started.
  Driver& StartAtLobbyDoor();
  // The same, and on through the tutorial and the popups that follow it, to the Play screen.
  Driver& StartInLobby();
  // As closing the window does. The game can then be started again on the same storage and calendar.
  void Quit();

  Driver& Drive() { return *m_driver; }
  // Plays lines of a driver script.
  void Play(const std::string& script);
  // The embedded server's database, for a server::Operator.
  std::string DatabaseFile() const;

  TemporaryFolder dataFolder;

 private:
  std::optional<double> m_calendar;
  std::unique_ptr<Launcher> m_launcher;
  std::unique_ptr<Driver> m_driver;
};

}  // namespace skewer
