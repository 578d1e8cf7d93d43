// Two games and the server, each in a network namespace that the test makes and removes, joined by a bridge of their
// own. A game's link is cut by dropping every packet on its interface, as a pulled cable would: both ends go on sending
// into nothing, and TCP waits ever longer between its tries. Only root can do this; others skip.

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include <iostream>
#include <thread>

#include "base/text.h"
#include "match/remote_player.h"
#include "server_support/process.h"
#include "support/engine_test.h"

namespace skewer {
namespace {

using namespace std::chrono_literals;

// From a range kept for examples, which no network routes; it exists only on the bridge.
constexpr char kServerAddress[] = "198.51.100.1";
// Of the first map.
constexpr double kFee = 50;
constexpr double kPrize = 300;
constexpr char kJoin[] = "tap PlayMenu\ntap AgilityMode\nwait 1.5\ntap MapCard1/UnLockPanel/JoinButton";
// A new player is reminded to equip a skill, and plays without one.
constexpr char kJoinSkill[] =
    "tap PlayMenu\ntap SkillMode\nwait 0.5\ntap NoticeCloseButton\nwait 1.5\ntap MapCard1/UnLockPanel/JoinButton";
constexpr char kLost[] = "The connection to the server was lost.";

// What each side's log says of its links, for whoever reads the test's output.
void ShowLinks(const RemotePlayer& player) {
  for (const std::string& line : Split(player.Log(), '\n')) {
    if (line.find("relay connection") != std::string::npos || line.find("OnDisconnected") != std::string::npos ||
        line.find("OnPlayerLeftRoom") != std::string::npos || line.find("counts as lost") != std::string::npos) {
      std::cerr << player.nickname << ": " << line << "\n";
    }
  }
}

// Beside the games' logs, in their clock.
void Note(const std::string& what) {
  const auto now = std::chrono::system_clock::now();
  const auto milliseconds =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::cerr << fmt::format("test: {:%Y-%m-%d %H:%M:%S}.{:03} {}\n",
                           fmt::gmtime(std::chrono::system_clock::to_time_t(now)), milliseconds, what);
}

// Also when the test fails on the way.
struct LinksShownAtTheEnd {
  ~LinksShownAtTheEnd() {
    for (const RemotePlayer* player : players) ShowLinks(*player);
  }
  std::vector<const RemotePlayer*> players;
};

void Run(const std::vector<std::string>& command) {
  test::Process process(command);
  if (process.Wait() != 0) {
    throw std::runtime_error(fmt::format("{} failed: {}", fmt::join(command, " "), process.output));
  }
}

// "server", "host" and "guest", each with one interface on the bridge, which lies in the server's.
class Namespaces {
 public:
  Namespaces() {
    RemoveAbandoned();
    try {
      for (const char* which : {"server", "host", "guest"}) {
        Run({"ip", "netns", "add", Name(which)});
        m_made.push_back(which);
        Run({"ip", "-n", Name(which), "link", "set", "lo", "up"});
      }
      const std::string server = Name("server");
      Run({"ip", "-n", server, "link", "add", "bridge", "type", "bridge"});
      Run({"ip", "-n", server, "addr", "add", fmt::format("{}/24", kServerAddress), "dev", "bridge"});
      Run({"ip", "-n", server, "link", "set", "bridge", "up"});
      int last = 1;
      for (const char* which : {"host", "guest"}) {
        Run({"ip", "link", "add", which, "netns", server, "type", "veth", "peer", "name", "eth0", "netns",
             Name(which)});
        Run({"ip", "-n", server, "link", "set", which, "master", "bridge", "up"});
        Run({"ip", "-n", Name(which), "addr", "add", fmt::format("198.51.100.{}/24", ++last), "dev", "eth0"});
        Run({"ip", "-n", Name(which), "link", "set", "eth0", "up"});
      }
    } catch (...) {
      Remove();
      throw;
    }
  }
  ~Namespaces() { Remove(); }
  Namespaces(const Namespaces&) = delete;
  Namespaces& operator=(const Namespaces&) = delete;

  std::vector<std::string> In(const std::string& which) const { return {"ip", "netns", "exec", Name(which)}; }

  // What arrives at either end of its link is dropped, as it comes in: neither side's own stack knows, as with a cable
  // that is cut, and both go on sending into nothing.
  void Cut(const std::string& which) {
    for (const auto& [where, device] : Ends(which)) {
      Run({"ip", "netns", "exec", Name(where), "nft",
           fmt::format(
               "table netdev cut {{ chain in {{ type filter hook ingress device {} priority 0; policy drop; }}; }}",
               device)});
    }
  }
  void Mend(const std::string& which) {
    for (const auto& [where, device] : Ends(which))
      Run({"ip", "netns", "exec", Name(where), "nft", "delete table netdev cut"});
  }

 private:
  std::string Name(const std::string& which) const { return fmt::format("skewer-{}-{}", ::getpid(), which); }
  // The namespace and the interface at each end of one's link.
  static std::vector<std::pair<std::string, std::string>> Ends(const std::string& which) {
    return {{which, "eth0"}, {"server", which}};
  }

  // Those of a test that was killed, and so could not remove its own.
  static void RemoveAbandoned() {
    test::Process list({"ip", "netns", "list"});
    list.Wait();
    for (const std::string& line : Split(list.output, '\n')) {
      int pid = 0;
      char which[16] = {};
      if (std::sscanf(line.c_str(), "skewer-%d-%15[a-z]", &pid, which) != 2) continue;
      if (pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH) {
        test::Process({"ip", "netns", "del", fmt::format("skewer-{}-{}", pid, which)}).Wait();
      }
    }
  }

  // The veth pairs go with them.
  void Remove() {
    for (const std::string& which : m_made) test::Process({"ip", "netns", "del", Name(which)}).Wait();
    m_made.clear();
  }

  std::vector<std::string> m_made;
};

class CutLink : public testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "Only root can make the network namespaces that this test needs";
    try {
      net.emplace();
    } catch (const std::exception& error) {
      GTEST_SKIP() << "Cannot make network namespaces: " << error.what();
    }
    // Writing to a game that has died must fail the test, not end it.
    ::signal(SIGPIPE, SIG_IGN);
    std::vector<std::string> serve = net->In("server");
    serve.insert(serve.end(),
                 {BuildPath("skewer-server"), "serve", "--listen", fmt::format("{}:0", kServerAddress), "--tls-cert",
                  certificate.file, "--tls-key", certificate.keyFile, "--database", database});
    server.emplace(serve);
    url = test::ReadServerUrl(*server);
  }

  RemotePlayer Player(const std::string& which, int seed, const std::string& nickname) {
    return {url, seed, nickname, net->In(which), {"--server-ca", certificate.file}};
  }

  // The host creates the room, which the guest then finds.
  void Meet(RemotePlayer& host, RemotePlayer& guest, bool skill = false) {
    skillMode = skill;
    const char* join = skill ? kJoinSkill : kJoin;
    for (RemotePlayer* player : {&host, &guest}) {
      player->Do("lobby");
      player->CatchUp();
    }
    hostGold = saved.Get(host, "UserGoodsData").Double("gold");
    guestGold = saved.Get(guest, "UserGoodsData").Double("gold");
    host.Do(join);
    host.Do("wait 1");
    host.CatchUp();
    guest.Do(join);
    guest.CatchUp();
  }

  static void ConfirmTheResult(RemotePlayer& player) {
    player.Do("until MatchConfirmButton\ntap MatchConfirmButton\nuntil LobbyButton\ntap LobbyButton\nuntil JoinButton");
  }

  // Both back in the lobby, where the host has won and the guest lost.
  void Finish(RemotePlayer& host, RemotePlayer& guest) {
    for (RemotePlayer* player : {&host, &guest}) player->CatchUp();
    for (RemotePlayer* player : {&host, &guest}) player->Quit();
    ExpectRecords(host, true, hostGold);
    ExpectRecords(guest, false, guestGold);
  }

  void ExpectRecords(const RemotePlayer& player, bool won, double goldBefore) {
    SCOPED_TRACE(player.nickname);
    const BackendRow mode = saved.Get(player, skillMode ? "UserMatchSkillData" : "UserMatchAgilityData");
    EXPECT_EQ(std::pair(mode.Int("victory"), mode.Int("defeat")), won ? std::pair(1, 0) : std::pair(0, 1));
    const BackendRow overall = saved.Get(player, "UserMatchData");
    EXPECT_EQ(std::pair(overall.Double("victory"), overall.Double("defeat")),
              won ? std::pair(1.0, 0.0) : std::pair(0.0, 1.0));
    EXPECT_EQ(overall.Int("unfinishedMap"), 0);
    const double gold = saved.Get(player, "UserGoodsData").Double("gold");
    EXPECT_NEAR(gold, goldBefore - kFee + (won ? kPrize : mode.Double("earnGold")), 0.999);
  }

  std::optional<Namespaces> net;
  test::Certificate certificate{fmt::format("IP:{}", kServerAddress)};
  TemporaryFolder folder;
  const std::string database = folder.Path() + "/server.db";
  std::optional<test::Process> server;
  std::string url;
  SavedRows saved{database};
  double hostGold = 0;
  double guestGold = 0;
  bool skillMode = false;
};

// The guest sits the cut out. The relay goes on sending it the host's play, which must all arrive after the cut; the
// host, which keeps the clock and so hears nothing regular from the guest but through the relay, shows that it waits.
TEST_F(CutLink, AMatchGoesOnThroughTenSecondsWithoutALink) {
  RemotePlayer host = Player("host", 1, "Chef");
  RemotePlayer guest = Player("guest", 2, "Chef2");
  const LinksShownAtTheEnd shown{{&host, &guest}};
  Meet(host, guest);
  host.Do("until MatchingLobby\nwait 1\nexpect Chef2\nautoplay 20 WaitingForRival\ntexts\nautoplay 20");
  // Some seconds into the game.
  guest.Do("until MatchingLobby\nwait 22");
  guest.AwaitText("Catches");
  guest.Do("wait 20\nautoplay 60");
  const auto cut = std::chrono::steady_clock::now();
  Note("cut");
  net->Cut("guest");
  host.AwaitPrinted("Waiting for your rival…");
  // Not before the cut, and in time to matter.
  const auto waited = std::chrono::steady_clock::now() - cut;
  EXPECT_GT(waited, 2s);
  EXPECT_LT(waited, 6s);
  std::this_thread::sleep_until(cut + 10s);
  net->Mend("guest");
  Note("mended");

  ConfirmTheResult(host);
  ConfirmTheResult(guest);
  Finish(host, guest);
  EXPECT_THAT(guest.Log(), testing::HasSubstr("Resumed the relay connection"));
  for (const RemotePlayer* player : {&host, &guest}) {
    EXPECT_THAT(player->Log(), testing::Not(testing::HasSubstr("OnDisconnected"))) << player->nickname;
  }
}

// The guest plays and leads; the host sits still. Cut off for longer than either side waits, the guest is told so and
// the host wins, whatever the scores. Once the guest is back in the lobby, its fee is gone and the match is lost.
TEST_F(CutLink, AGuestLostForTwentySecondsForfeitsTheMatch) {
  RemotePlayer host = Player("host", 3, "Chef");
  RemotePlayer guest = Player("guest", 4, "Chef2");
  const LinksShownAtTheEnd shown{{&host, &guest}};
  Meet(host, guest);
  host.Do("until MatchingLobby\nwait 1\nexpect Chef2");
  ConfirmTheResult(host);
  guest.Do("until MatchingLobby\nwait 16\nautoplay 20 12");
  guest.AwaitText("Catches");
  const auto cut = std::chrono::steady_clock::now();
  Note("cut");
  net->Cut("guest");
  guest.Do("wait 18");
  guest.AwaitText(kLost);
  std::this_thread::sleep_until(cut + 20s);
  net->Mend("guest");
  Note("mended");

  guest.Do("tap ServerOkButton\nlobby");
  Finish(host, guest);
  EXPECT_EQ(saved.Get(guest, "UserMatchAgilityData").Double("earnGold"), 0);
  EXPECT_THAT(guest.Log(), testing::HasSubstr("counts as lost"));
  EXPECT_THAT(host.Log(), testing::HasSubstr("OnPlayerLeftRoom Chef2 (lost)"));
}

// The host plays and wins while the guest sits still. Each case is played in both modes.
class MatchEnds : public CutLink, public testing::WithParamInterface<bool> {
 protected:
  // Both in the game, the host playing it to its end, or for that many seconds.
  void Play(RemotePlayer& host, RemotePlayer& guest, const std::string& howLong = "") {
    Meet(host, guest, GetParam());
    host.Do("until MatchingLobby\nwait 1\nexpect Chef2\nautoplay 20 " + howLong);
    guest.Do("until MatchingLobby\nwait 16");
    guest.AwaitText(Standing());
  }

  static const char* Standing() { return GetParam() ? "Score" : "Catches"; }

  // The server's rows say what the screens said, within that time.
  void AwaitRecords(const RemotePlayer& player, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (saved.Get(player, "UserMatchData").Double("victory") == 0 && std::chrono::steady_clock::now() < end) {
      std::this_thread::sleep_for(500ms);
    }
  }

  std::vector<std::string> ServerCommand(const std::string& listen) {
    std::vector<std::string> serve = net->In("server");
    serve.insert(serve.end(), {BuildPath("skewer-server"), "serve", "--listen", listen, "--tls-cert", certificate.file,
                               "--tls-key", certificate.keyFile, "--database", database});
    return serve;
  }

  // The winner's link is cut as its result appears, for long enough that its save gets no answer. With its game
  // killed in the cut and started again, or left running, the server ends up with what both screens said.
  void CutTheWinnerOffAtTheResult(bool killed) {
    RemotePlayer host = Player("host", killed ? 5 : 6, "Chef");
    RemotePlayer guest = Player("guest", killed ? 7 : 8, "Chef2");
    const LinksShownAtTheEnd shown{{&host, &guest}};
    Play(host, guest);
    host.Do("until MatchResultPanel");
    host.AwaitText("You win!");
    Note("cut");
    net->Cut("host");
    std::this_thread::sleep_for(8s);
    if (killed) host.Restart();
    std::this_thread::sleep_for(2s);
    net->Mend("host");
    Note("mended");
    ConfirmTheResult(guest);
    if (killed) {
      host.Do("lobby");
    } else {
      AwaitRecords(host, 30s);
      ConfirmTheResult(host);
    }
    Finish(host, guest);
    // The save may still have been on its way when the game was killed, or have failed: it is sent at the start.
    if (killed) EXPECT_THAT(host.Log(), testing::HasSubstr("have not reached the server yet"));
    EXPECT_THAT(host.Log(), testing::Not(testing::HasSubstr("counts as lost")));
  }
};

TEST_P(MatchEnds, AWinCutOffAtItsResultIsKeptThroughARestart) { CutTheWinnerOffAtTheResult(true); }
TEST_P(MatchEnds, AWinCutOffAtItsResultReachesTheServerOnceTheLinkIsBack) { CutTheWinnerOffAtTheResult(false); }

// Told to stop in the middle of a match, the server lets it end and keeps both results before it stops.
TEST_P(MatchEnds, AServerToldToStopLetsTheMatchEnd) {
  RemotePlayer host = Player("host", 9, "Chef");
  RemotePlayer guest = Player("guest", 10, "Chef2");
  const LinksShownAtTheEnd shown{{&host, &guest}};
  Play(host, guest);
  guest.Do("wait 13");
  guest.AwaitText(Standing());
  Note("SIGTERM");
  ::kill(server->Id(), SIGTERM);
  ConfirmTheResult(host);
  ConfirmTheResult(guest);
  for (RemotePlayer* player : {&host, &guest}) player->CatchUp();
  EXPECT_EQ(server->Wait(), 0) << server->output;
  Note("stopped");
  for (RemotePlayer* player : {&host, &guest}) player->Quit();
  ExpectRecords(host, true, hostGold);
  ExpectRecords(guest, false, guestGold);
}

// A server that dies in a match takes its room along: when the players come back to the one started in its place,
// the match counts for neither of them, and each has their fee back.
TEST_P(MatchEnds, AMatchWhoseServerDiedCountsForNeitherSide) {
  RemotePlayer host = Player("host", 11, "Chef");
  RemotePlayer guest = Player("guest", 12, "Chef2");
  const LinksShownAtTheEnd shown{{&host, &guest}};
  // Its taps would otherwise go on into the popup.
  Play(host, guest, "12");
  guest.Do("wait 13");
  guest.AwaitText(Standing());
  const std::string listen = url.substr(url.find("://") + 3);
  Note("killed");
  server->Stop(SIGKILL);
  server.emplace(ServerCommand(listen));
  EXPECT_EQ(test::ReadServerUrl(*server), url);
  for (RemotePlayer* player : {&host, &guest}) player->Do("until ServerOkButton\ntap ServerOkButton\nlobby");
  for (RemotePlayer* player : {&host, &guest}) player->CatchUp();
  for (RemotePlayer* player : {&host, &guest}) player->Quit();
  for (const RemotePlayer* player : {&host, &guest}) {
    EXPECT_THAT(player->Log(), testing::HasSubstr("counts for neither side")) << player->nickname;
  }
  for (const auto& [player, gold] : {std::pair(&host, hostGold), std::pair(&guest, guestGold)}) {
    SCOPED_TRACE(player->nickname);
    const BackendRow overall = saved.Get(*player, "UserMatchData");
    EXPECT_EQ(std::pair(overall.Double("victory"), overall.Double("defeat")), std::pair(0.0, 0.0));
    EXPECT_EQ(overall.Int("unfinishedMap"), 0);
    EXPECT_EQ(saved.Get(*player, "UserGoodsData").Double("gold"), gold);
  }
}

INSTANTIATE_TEST_SUITE_P(, MatchEnds, testing::Bool(),
                         [](const auto& info) { return info.param ? "Skill" : "Agility"; });

}  // namespace
}  // namespace skewer
