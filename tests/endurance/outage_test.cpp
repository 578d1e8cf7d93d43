/*
 * Plays the game against a server process that is stopped in every round, and checks that whatever
 * was confirmed before the stop is still there afterwards. One seed feeds both the random timing
 * and the monkey. Each round plays, confirms its saves, plays a little more, stops the server,
 * waits for the notice, starts the server again and looks for the way back into play.
 */
#include <csignal>

#include "app/autoplay.h"
#include "app/script.h"
#include "endurance/endurance_test.h"
#include "framework/game_manager.h"
#include "framework/language/localize.h"
#include "platform/headless/monkey.h"
#include "player/user_manager.h"
#include "server_support/process.h"

namespace skewer {
namespace {

// The server is a program of its own, which can be stopped or killed and started again on the same port.
class Outages : public InBothModes {
 protected:
  Outages() { StartServer(); }
  ~Outages() override { Quit(); }

  void StartServer() {
    // With no address known yet, port 0 lets the system pick one. Later starts reuse the tail from
    // the last colon, such as ":4100", so the client finds the server where it was.
    const std::string port = options.server.empty() ? ":0" : options.server.substr(options.server.rfind(':'));
    running.emplace(std::vector<std::string>{BuildPath("skewer-server"), "serve", "--listen", "127.0.0.1" + port,
                                             "--database", m_folder.Path() + "/server.db"});
    options.server = test::ReadServerUrl(*running);
  }

  // Declared before the process and so destroyed after it: the folder of the database outlives the
  // server that writes there.
  TemporaryFolder m_folder;
  std::optional<test::Process> running;
};

TEST_P(Outages, ThePlayerIsToldAndComesBackToAllThatWasConfirmed) {
  options.seed = Dial("SKEWER_SEED", 1);
  RandomStream chance(options.seed);
  Driver& driver = StartInLobby();
  MakeRich();
  Monkey monkey(driver, chance.Next(), kQuitButton);
  for (int outage = 0; outage < Dial("SKEWER_OUTAGES", 4); ++outage) {
    SCOPED_TRACE(outage);
    monkey.Act(chance.Range(1, 80));
    ++Game().UserManager().m_UserMatchData.maxScore;
    Game().UserManager().SaveMatchData();
    // Taken before the few acts below, which may be lost with the server.
    const Achievements confirmed = Achieved();
    ASSERT_TRUE(ConfirmSaves());

    monkey.Act(chance.Range(0, 5));
    // Even rounds kill outright, odd ones send a signal that the server can handle.
    running->Stop(outage % 2 == 0 ? SIGKILL : SIGTERM);
    driver.Until([&] { return driver.Shows(Localize("notification_popup_server_lost")); }, "word of the outage", 600);
    // What was running goes on behind the message.
    driver.Wait(chance.Range(0.0f, 40.0f));

    StartServer();
    FindWayToPlay();
    CheckRecords();
    ExpectNothingLostOf(confirmed);
  }
}

INSTANTIATE_TEST_SUITE_P(, Outages, testing::Bool(), InBothModes::NameOf);

}  // namespace
}  // namespace skewer
