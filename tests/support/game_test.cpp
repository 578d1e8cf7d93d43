/*
 * Starts and stops the whole game for a test. Each way of starting builds on the one before it:
 * the bare boot, then the title, then the lobby's door, then the lobby itself. Quit drops the game
 * but keeps its calendar, which the next Start hands to the new host.
 */
#include "support/game_test.h"

#include <iostream>
#include <sstream>

#include "app/road_to_lobby.h"
#include "app/script.h"
#include "scenes/game.h"
#include "server/embedded_server.h"

namespace skewer {

Driver& GameTest::Start() {
  Quit();
  m_launcher = std::make_unique<Launcher>(options, serverSettings);
  HostSettings settings = m_launcher->Settings();
  settings.platform = platform;
  m_driver = std::make_unique<Driver>(settings);
  m_driver->realTime = options.realTime;
  HeadlessHost& host = m_driver->GetHost();
  host.width = options.width;
  host.height = options.height;
  host.unixSeconds = m_calendar.value_or(host.unixSeconds);
  StartGame();
  return Drive();
}

Driver& GameTest::StartAtTitle() {
  Start();
  Scenes::Load("TitleScene");
  Drive().RunFrames();
  return Drive();
}

Driver& GameTest::StartAtLobbyDoor() {
  PassTitle(StartAtTitle());
  return Drive();
}

Driver& GameTest::StartInLobby() {
  PassWelcome(StartAtLobbyDoor());
  return Drive();
}

void GameTest::Quit() {
  if (m_driver) m_calendar = m_driver->GetHost().unixSeconds;
  // The driver goes before the launcher, the reverse of the order in which Start makes them.
  m_driver.reset();
  m_launcher.reset();
}

void GameTest::Play(const std::string& script) {
  std::istringstream lines(script);
  RunScript(Drive(), lines, std::cout);
}

std::string GameTest::DatabaseFile() const { return m_launcher->Server()->DatabaseFile(); }

}  // namespace skewer
