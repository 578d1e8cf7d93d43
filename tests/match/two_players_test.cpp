// The real server and two games, each a process of its own, in real time.

#include <fmt/core.h>
#include <signal.h>

#include "match/peer.h"
#include "match/remote_player.h"
#include "match/slow_link.h"
#include "server_support/process.h"
#include "support/engine_test.h"

namespace skewer {
namespace {

using namespace std::chrono_literals;

// Of the first map.
constexpr double kFee = 50;
// The winner's earnings from one match; a loser's must lie between zero and this.
constexpr double kPrize = 300;
constexpr double kGemsWon = 15;
constexpr double kGemsLost = 3;
constexpr char kJoinButton[] = "MapCard1/UnLockPanel/JoinButton";

// Runs the server and watches its rooms through an observer, while two remote players go through
// the menus and play. Each player wins one match and loses one, in opposite order, so the saved
// rows must mirror each other.
class TwoPlayers : public testing::Test {
 protected:
  // Writing to a game that has died must fail the test, not end it.
  TwoPlayers() { ::signal(SIGPIPE, SIG_IGN); }

  // Each wins the match that it hosts.
  void PlayTwoMatches(const std::string& secondPlayersUrl, const std::string& firstMode,
                      const std::string& secondMode) {
    // A new player takes the first free name.
    RemotePlayer first(url, 1, "Chef");
    // Must come after the first player, who takes the name "Chef" and leaves "Chef2" as the next.
    RemotePlayer second(secondPlayersUrl, 2, "Chef2");
    for (RemotePlayer* player : {&first, &second}) {
      player->Do("lobby");
      for (const char* button : {"FridgeMenu", "SkillTab", "Card50000", "EquipButton", "SelectSlot1"}) {
        player->Do(fmt::format("tap {}\nwait 0.4", button));
      }
      player->CatchUp();
    }
    // Read from the first player alone and used for both, who are equally new.
    const double startingGold = Saved(first, "UserGoodsData").Double("gold");

    PlayMatch(firstMode, first, second);
    PlayMatch(secondMode, second, first);
    first.Quit();
    second.Quit();

    for (const RemotePlayer* player : {&first, &second}) {
      SCOPED_TRACE(player->nickname);
      const bool wonFirst = player == &first;
      // Puts the mode into the table's name, as in "UserMatchSkillData".
      const BackendRow won = Saved(*player, "UserMatch" + (wonFirst ? firstMode : secondMode) + "Data");
      const BackendRow lost = Saved(*player, "UserMatch" + (wonFirst ? secondMode : firstMode) + "Data");
      EXPECT_EQ(std::pair(won.Int("victory"), won.Int("defeat")), std::pair(1, 0));
      EXPECT_EQ(std::pair(lost.Int("victory"), lost.Int("defeat")), std::pair(0, 1));
      EXPECT_EQ(won.Double("earnGold"), kPrize);
      EXPECT_THAT(lost.Double("earnGold"), testing::AllOf(testing::Gt(0), testing::Lt(kPrize)));

      const BackendRow overall = Saved(*player, "UserMatchData");
      EXPECT_EQ(std::pair(overall.Double("victory"), overall.Double("defeat")), std::pair(1.0, 1.0));
      // The first player wins and then loses, which ends the streak at 0; the second loses and
      // then wins, which leaves it at 1. The longest streak is 1 for both.
      EXPECT_EQ(overall.Double("winStraightCount"), wonFirst ? 0 : 1);
      EXPECT_EQ(overall.Double("winStraightMax"), 1);

      const BackendRow goods = Saved(*player, "UserGoodsData");
      // Two fees and one prize make 200 more than at the start, plus what the lost match earned.
      // The tolerance lets a fraction of a gold piece differ.
      EXPECT_NEAR(goods.Double("gold"), startingGold - 2 * kFee + kPrize + lost.Double("earnGold"), 0.999);
      // A loss takes no gems from a player who has none.
      EXPECT_EQ(goods.Double("grumePoint"), wonFirst ? kGemsWon - kGemsLost : kGemsWon);
    }
  }

  // The winner joins first and hosts. Both games get their commands before either is waited for,
  // because they have to play at the same time.
  void PlayMatch(const std::string& mode, RemotePlayer& winner, RemotePlayer& loser) {
    const std::string join = fmt::format("tap PlayMenu\ntap {}Mode\nwait 1.5\ntap {}", mode, kJoinButton);
    winner.Do(join);
    // The loser may not search before this room exists, or there might be none to find and the two
    // would not meet.
    AwaitRoomWith(1, winner);
    loser.Do(join);
    AwaitRoomWith(2, loser);

    winner.Do("until MatchingLobby\nwait 1\nexpect " + loser.nickname + "\nautoplay 20");
    // The loser sits out the first half, by when its skill is ready.
    loser.Do("until MatchingLobby\nwait 41");
    // Uses the skill that was equipped in slot 1 before the matches.
    if (mode == "Skill") loser.Do("tap SkillButton1");
    loser.Do("autoplay 60");
    for (RemotePlayer* player : {&winner, &loser}) {
      player->Do("until MatchConfirmButton\ntap MatchConfirmButton\nuntil LobbyButton\ntap LobbyButton");
      player->Do("until JoinButton\nwait 1");
    }
    winner.CatchUp();
    loser.CatchUp();
  }

  void AwaitRoomWith(int players, RemotePlayer& searcher) {
    searcher.CatchUp();
    // Wants exactly one room, so a second one opened by mistake, or one left from the match
    // before, keeps this waiting.
    observer.Await([&] { return observer.Rooms().size() == 1 && observer.Rooms()[0].playerCount == players; });
  }

  BackendRow Saved(const RemotePlayer& player, const std::string& table) { return saved.Get(player, table); }

  // The order matters: each member uses those above it, and destruction in reverse ends the server
  // before its folder goes.
  TemporaryFolder folder;
  const std::string database = folder.Path() + "/server.db";
  test::Process server{{BuildPath("skewer-server"), "serve", "--listen", "127.0.0.1:0", "--database", database}};
  const std::string url = test::ReadServerUrl(server);
  Peer observer{url, SKEWER_VERSION};
  SavedRows saved{database};
};

TEST_F(TwoPlayers, PlayBothModesOneAfterTheOther) { PlayTwoMatches(url, "Agility", "Skill"); }

TEST_F(TwoPlayers, PlayBothModesOverASlowLink) {
  // Lives until both games have quit. Only the second player goes through it, so one side is late
  // and the other is not.
  const SlowLink link(url, 150ms, 80ms);
  PlayTwoMatches(link.Url(), "Skill", "Agility");
}

}  // namespace
}  // namespace skewer
