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

#include <deque>
#include <iostream>
#include <map>
#include <thread>

#include "base/files.h"
#include "base/json.h"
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

// "server" and the games' ("host" and "guest" unless told otherwise), each with one interface on the bridge, which lies
// in the server's.
class Namespaces {
 public:
  explicit Namespaces(const std::vector<std::string>& games = {"host", "guest"}) {
    RemoveAbandoned();
    try {
      std::vector<std::string> all = games;
      all.insert(all.begin(), "server");
      for (const std::string& which : all) {
        Run({"ip", "netns", "add", Name(which)});
        m_made.push_back(which);
        Run({"ip", "-n", Name(which), "link", "set", "lo", "up"});
      }
      const std::string server = Name("server");
      Run({"ip", "-n", server, "link", "add", "bridge", "type", "bridge"});
      Run({"ip", "-n", server, "addr", "add", fmt::format("{}/24", kServerAddress), "dev", "bridge"});
      Run({"ip", "-n", server, "link", "set", "bridge", "up"});
      int last = 1;
      for (const std::string& which : games) {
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
  void Cut(const std::string& which) { Drop(which, Ends(which)); }
  void Mend(const std::string& which) {
    for (const auto& [where, device] : Ends(which)) {
      test::Process({"ip", "netns", "exec", Name(where), "nft", "delete table netdev cut_" + which}).Wait();
    }
  }

 private:
  void Drop(const std::string& which, const std::vector<std::pair<std::string, std::string>>& ends) {
    for (const auto& [where, device] : ends) {
      Run({"ip", "netns", "exec", Name(where), "nft",
           fmt::format(
               "table netdev cut_{} {{ chain in {{ type filter hook ingress device {} priority 0; policy drop; }}; }}",
               which, device)});
    }
  }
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
      if (std::sscanf(line.c_str(), "skewer-%d-%15[a-z0-9]", &pid, which) != 2) continue;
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
      net.emplace(games);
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

  // Those that the test's games play in, each with a link of its own.
  std::vector<std::string> games = {"host", "guest"};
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

// What a game showed of a match: its result, or the notice of a match that it did not see to its end.
enum class Shown { kNothing, kWin, kLoss, kDraw, kVoid };

Shown ShownIn(const std::vector<std::string>& lines) {
  const std::vector<std::pair<const char*, Shown>> kTexts = {
      {"You win!", Shown::kWin},
      {"You lose", Shown::kLoss},
      {"Draw", Shown::kDraw},
      {"was lost when the connection dropped", Shown::kLoss},
      {"you win by forfeit, and", Shown::kWin},
      {"You won, and", Shown::kWin},
      {"You lost, and", Shown::kLoss},
      {"ended in a draw while", Shown::kDraw},
      {"lost touch with both sides", Shown::kVoid},
  };
  Shown shown = Shown::kNothing;
  for (const std::string& line : lines) {
    for (const auto& [text, what] : kTexts) {
      if (line.find(text) == std::string::npos) continue;
      EXPECT_EQ(shown, Shown::kNothing) << "shown twice: " << fmt::format("{}", fmt::join(lines, " | "));
      shown = what;
    }
  }
  return shown;
}

// Each match is judged once, as the relay saw it, whichever side loses its link near the end or when the server itself
// stalls. Played with the records on the server and, with --local, in the games' own files.
class JudgedOnce : public CutLink, public testing::WithParamInterface<bool> {
 protected:
  static constexpr int kPairs = 5;
  static constexpr int kRounds = 2;

  JudgedOnce() {
    games.clear();
    for (int pair = 0; pair < kPairs; ++pair) {
      games.push_back(fmt::format("host{}", pair));
      games.push_back(fmt::format("guest{}", pair));
    }
  }

  static bool Local() { return GetParam(); }

  struct Side {
    RemotePlayer* player = nullptr;
    double gold = 0;
    double wins = 0;
    double losses = 0;
    Shown shown = Shown::kNothing;
  };

  RemotePlayer& Join(const std::string& which, int seed, const std::string& language = {}) {
    std::vector<std::string> options = {"--server-ca", certificate.file};
    if (Local()) options.emplace_back("--local");
    if (!language.empty()) options.insert(options.end(), {"--language", language});
    // Signed up one after the other, each is refused the names taken before.
    const auto count = static_cast<int>(players.size());
    const std::string nickname = Local() || count == 0 ? "Chef" : fmt::format("Chef{}", count + 1);
    RemotePlayer& player = players.emplace_back(url, seed, nickname, net->In(which), options);
    player.Do("lobby");
    player.CatchUp();
    return player;
  }

  double Value(const RemotePlayer& player, const std::string& table, const std::string& column) {
    if (!Local()) return saved.Get(player, table).Double(column);
    const Json record = Json::Parse(ReadFile(player.RecordFile(table)).value_or("{}"));
    const Json* value = record.Find(column);
    return value ? value->AsNumber() : 0;
  }

  // The host makes the room that the guest joins, and both see the other on the versus screen. Until the room closes,
  // nobody else may come in.
  void Meet(Side& host, Side& guest) {
    for (Side* side : {&host, &guest}) side->gold = Value(*side->player, "UserGoodsData", "gold");
    host.player->Do(kJoin);
    host.player->Do("wait 1");
    host.player->CatchUp();
    guest.player->Do(kJoin);
    guest.player->CatchUp();
    for (Side* side : {&host, &guest}) side->player->Do("until MatchingLobby\nwait 1");
    host.player->AwaitText(guest.player->nickname);
    guest.player->AwaitText(host.player->nickname);
  }

  // What it shows once the match is over for it: a result, or the loss of its connection and then, in the lobby, the
  // notice of what became of the match.
  static Shown Settle(Side& side) {
    RemotePlayer& player = *side.player;
    player.Do("texts\nbuttons");
    const std::vector<std::string> screen = player.PrintedUntil({"MatchConfirmButton", "ServerOkButton"});
    const bool lost = std::ranges::find(screen, kLost) != screen.end();
    const Shown result = ShownIn(screen);
    if (screen.back().find("ServerOkButton") == std::string::npos) {
      ConfirmTheResult(player);
      return result;
    }
    if (!lost) {
      // Told in the game that the match counts for neither side, and taken back to the lobby.
      EXPECT_EQ(result, Shown::kVoid) << player.nickname << ": " << fmt::format("{}", fmt::join(screen, " | "));
      player.Do("tap ServerOkButton\nuntil TouchButton\ntap TouchButton\nuntil PlayMenu\ngreetings");
      player.CatchUp();
      return result;
    }
    // Never a result under the popup.
    EXPECT_EQ(result, Shown::kNothing) << player.nickname << ": " << fmt::format("{}", fmt::join(screen, " | "));
    player.Do("tap ServerOkButton\nuntil TouchButton\ntap TouchButton\nuntil ServerOkButton\ntexts\nbuttons");
    const Shown notice = ShownIn(player.PrintedUntil({"ServerOkButton"}));
    player.Do("greetings");
    player.CatchUp();
    return notice;
  }

  // Never two winners or two losers, and each one's records say what it was shown.
  void ExpectOneJudgement(const Side& host, const Side& guest) {
    SCOPED_TRACE(host.player->nickname + " against " + guest.player->nickname);
    const auto count = [&](const Side& side) {
      return std::pair(Value(*side.player, "UserMatchData", "victory"), Value(*side.player, "UserMatchData", "defeat"));
    };
    const auto [hostWins, hostLosses] = count(host);
    const auto [guestWins, guestLosses] = count(guest);
    ++judged[{host.shown, guest.shown}];
    const bool voided = host.shown == Shown::kVoid || guest.shown == Shown::kVoid;
    if (voided) {
      EXPECT_EQ(host.shown, guest.shown);
      for (const Side* side : {&host, &guest}) {
        EXPECT_NEAR(Value(*side->player, "UserGoodsData", "gold"), side->gold, 0.999) << side->player->nickname;
      }
      return;
    }
    const bool one = (host.shown == Shown::kWin && guest.shown == Shown::kLoss) ||
                     (host.shown == Shown::kLoss && guest.shown == Shown::kWin);
    EXPECT_TRUE(one) << static_cast<int>(host.shown) << " " << static_cast<int>(guest.shown);
    // What each game logged of the match tells which of them judged it wrongly.
    if (!one) {
      for (const Side* side : {&host, &guest})
        std::cerr << side->player->nickname << "'s log:\n" << side->player->Log();
    }
    for (const auto& [side, wins, losses] :
         {std::tuple(&host, hostWins, hostLosses), std::tuple(&guest, guestWins, guestLosses)}) {
      SCOPED_TRACE(side->player->nickname);
      const bool won = side->shown == Shown::kWin;
      EXPECT_EQ(std::pair(wins - side->wins, losses - side->losses), won ? std::pair(1.0, 0.0) : std::pair(0.0, 1.0));
      EXPECT_EQ(Value(*side->player, "UserMatchData", "unfinishedMap"), 0);
    }
  }

  // Rounds of matches, a few at once, in which the host or the guest loses its link two seconds before the end, for
  // fourteen seconds: about as long as either side waits for the other.
  void CutNearTheEnd(bool cutHost) {
    std::vector<RemotePlayer*> hosts, guests;
    for (int pair = 0; pair < kPairs; ++pair) {
      hosts.push_back(&Join(fmt::format("host{}", pair), 100 + 2 * pair));
      guests.push_back(&Join(fmt::format("guest{}", pair), 101 + 2 * pair));
    }
    for (int round = 0; round < kRounds; ++round) {
      if (round > 0) StartAgain();
      std::vector<std::pair<Side, Side>> matches(kPairs);
      std::vector<std::jthread> playing;
      for (int pair = 0; pair < kPairs; ++pair) {
        Side& host = matches[pair].first;
        Side& guest = matches[pair].second;
        host.player = hosts[pair];
        guest.player = guests[pair];
        for (Side* side : {&host, &guest}) {
          side->wins = Value(*side->player, "UserMatchData", "victory");
          side->losses = Value(*side->player, "UserMatchData", "defeat");
        }
        Meet(host, guest);
        playing.emplace_back([this, &host, &guest, cutHost, pair] {
          try {
            PlayToACut(host, guest, cutHost ? fmt::format("host{}", pair) : fmt::format("guest{}", pair), cutHost);
          } catch (const std::exception& error) {
            ADD_FAILURE() << "match " << pair << ": " << error.what();
          }
        });
      }
      playing.clear();
      for (const auto& [host, guest] : matches) ExpectOneJudgement(host, guest);
    }
    for (const auto& [shown, count] : judged) {
      std::cerr << fmt::format("host shown {}, guest shown {}: {} matches\n", static_cast<int>(shown.first),
                               static_cast<int>(shown.second), count);
    }
    StartAgain();
    for (RemotePlayer& player : players) player.Quit();
  }

  // Each game is started again on its data, where the records are what they were: what its next start holds.
  void StartAgain() {
    for (RemotePlayer& player : players) {
      const auto now = [&] {
        return std::tuple(Value(player, "UserMatchData", "victory"), Value(player, "UserMatchData", "defeat"),
                          Value(player, "UserMatchData", "unfinishedMap"), Value(player, "UserGoodsData", "gold"));
      };
      const auto before = now();
      player.Restart();
      player.Do("lobby");
      player.CatchUp();
      EXPECT_EQ(now(), before) << player.nickname;
    }
  }

  // The host plays, and wins on its scores; the guest sits still. The game lasts 50 s of the host's clock, which keeps
  // the match's: autoplay counts from its start.
  void PlayToACut(Side& host, Side& guest, const std::string& cut, bool cutHost) {
    guest.player->Do("wait 110");
    host.player->Do(cutHost ? "autoplay 20 48" : "autoplay 20 1");
    host.player->AwaitText(Standing());
    const auto started = std::chrono::steady_clock::now() - (cutHost ? 48s : 1s);
    if (!cutHost) {
      host.player->Do("autoplay 20\nwait 30");
      std::this_thread::sleep_until(started + 48s);
    }
    Note("cut " + cut);
    net->Cut(cut);
    if (cutHost) host.player->Do("autoplay 20\nwait 30");
    std::this_thread::sleep_for(14s);
    net->Mend(cut);
    Note("mended " + cut);
    host.shown = Settle(host);
    guest.shown = Settle(guest);
  }

  static const char* Standing() { return "Catches"; }

  std::deque<RemotePlayer> players;
  std::map<std::pair<Shown, Shown>, int> judged;
};

TEST_P(JudgedOnce, TheMasterCutTwoSecondsBeforeTheEnd) { CutNearTheEnd(true); }
TEST_P(JudgedOnce, TheGuestCutTwoSecondsBeforeTheEnd) { CutNearTheEnd(false); }

// A server that stands still for longer than either side waits, as when it is stopped by a signal, has heard neither
// side go: the match counts for neither, both are told so, and both have their fee back.
TEST_P(JudgedOnce, AServerPausedForTwentySecondsVoidsTheMatchForBoth) {
  Side host{&Join("host0", 200)};
  Side guest{&Join("guest0", 201)};
  Meet(host, guest);
  guest.player->Do("wait 60");
  // Its taps would otherwise go on into the popup.
  host.player->Do("autoplay 20 25");
  host.player->AwaitText(Standing());
  host.player->Do("wait 50");
  Note("SIGSTOP");
  ::kill(server->Id(), SIGSTOP);
  std::this_thread::sleep_for(20s);
  ::kill(server->Id(), SIGCONT);
  Note("SIGCONT");
  host.shown = Settle(host);
  guest.shown = Settle(guest);
  EXPECT_EQ(std::pair(host.shown, guest.shown), std::pair(Shown::kVoid, Shown::kVoid));
  ExpectOneJudgement(host, guest);
  for (const Side* side : {&host, &guest}) {
    EXPECT_THAT(side->player->Log(), testing::HasSubstr("it counts for neither side")) << side->player->nickname;
  }
}

// Once the server has been told to stop, it lets the matches under way end but starts none: whoever asks for one is
// told so at once, and is back at the map that they chose.
TEST_P(JudgedOnce, AJoinWhileTheServerStopsIsToldAtOnce) {
  Side host{&Join("host0", 300)};
  Side guest{&Join("guest0", 301)};
  RemotePlayer& late = Join("host1", 302);
  Meet(host, guest);
  host.player->Do("autoplay 20");
  late.Do("tap PlayMenu\ntap AgilityMode\nwait 1.5");
  late.CatchUp();
  Note("SIGTERM");
  ::kill(server->Id(), SIGTERM);
  std::this_thread::sleep_for(1s);
  const auto tapped = std::chrono::steady_clock::now();
  late.Do("tap MapCard1/UnLockPanel/JoinButton");
  late.AwaitText(
      "The server is stopping for maintenance, so no match can start now. Please try again in a few minutes.");
  const auto told = std::chrono::steady_clock::now() - tapped;
  std::cerr << fmt::format("told in {} ms\n", std::chrono::duration_cast<std::chrono::milliseconds>(told).count());
  EXPECT_LT(told, 2s);
  late.Do("tap NoticeOkButton\nbuttons");
  late.PrintedUntil({"MapCard1/UnLockPanel/JoinButton"});
  ConfirmTheResult(*host.player);
  ConfirmTheResult(*guest.player);
  EXPECT_EQ(server->Wait(), 0) << server->output;
  for (RemotePlayer& player : players) player.Quit();
}

INSTANTIATE_TEST_SUITE_P(, JudgedOnce, testing::Bool(),
                         [](const auto& info) { return info.param ? "Local" : "Server"; });

}  // namespace
}  // namespace skewer
