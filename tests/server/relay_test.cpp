#include "server/relay/relay.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <list>

namespace skewer::server {
namespace {

using relay::Encode;
using testing::ElementsAre;

struct Inbox final : Relay::Peer {
  void Send(Relay::Message message) override {
    bytes += message->size();
    messages.push_back(Json::Parse(*message));
  }

  std::vector<Json> messages;
  std::size_t bytes = 0;
};

class CrowdedRelay : public testing::Test {
 protected:
  Inbox& Arrive(const std::string& request) {
    Inbox& peer = peers.emplace_back();
    relay.Receive(peer, Encode(relay::Hello{"1"}));
    peer.messages.clear();
    relay.Receive(peer, request);
    return peer;
  }

  Relay relay{{}};
  std::list<Inbox> peers;
};

TEST_F(CrowdedRelay, AFullLobbyHearsOfManyChangesInOneMessage) {
  for (int i = 0; i < 100; ++i) Arrive(Encode(relay::JoinLobby{})).messages.clear();
  Arrive(Encode(relay::CreateRoom{{.name = "a"}}));
  Arrive(Encode(relay::JoinRoom{"a"}));
  relay.Remove(Arrive(Encode(relay::CreateRoom{{.name = "b"}})));
  relay.Tick();
  relay.Tick();

  ASSERT_EQ(peers.front().messages.size(), 1);
  const auto rooms = Fields::Read<relay::RoomsChanged>(peers.front().messages[0]).rooms;
  EXPECT_THAT(rooms,
              ElementsAre(testing::Field(&RoomInfo::playerCount, 2), testing::Field(&RoomInfo::isVisible, false)));
}

TEST_F(CrowdedRelay, StaleRoomsCannotHideTheNewestFromANewcomer) {
  for (int i = 1; i <= 500; ++i) Arrive(Encode(relay::CreateRoom{{.name = std::to_string(i)}}));
  const auto rooms = Fields::Read<relay::LobbyJoined>(Arrive(Encode(relay::JoinLobby{})).messages.at(0)).rooms;
  EXPECT_EQ(rooms.front().name, "301");
  EXPECT_EQ(rooms.back().name, "500");
}

std::string Call(int number) { return Encode(relay::Call{1, "x", CallTarget::Others, Json::Array{number}}); }

// The numbers of the calls among the messages, and the types of the others.
std::vector<std::string> Outline(const std::vector<Json>& messages) {
  std::vector<std::string> outline;
  for (const Json& message : messages) {
    const Json* arguments = message.Find("arguments");
    outline.push_back(arguments ? arguments->Dump() : message.At("type").AsString());
  }
  return outline;
}

TEST(ResumingRelay, AClientCarriesOnOnANewConnectionWithNothingLostOrTwice) {
  Relay relay{{}};
  Inbox host, guest, again, late, stranger;
  relay.Receive(host, Encode(relay::Hello{"1"}));
  relay.Receive(host, Encode(relay::CreateRoom{{.name = "a"}}));
  relay.Receive(guest, Encode(relay::Hello{"1"}));
  const std::string token = guest.messages.at(0).At("token").AsString();
  relay.Receive(guest, Encode(relay::JoinRoom{"a"}));
  relay.Receive(host, Call(1));
  relay.Receive(guest, Call(2));
  // The guest has heard Welcome, RoomEntered and the first call when its link fails; what follows is lost on the way.
  relay.Receive(guest, Encode(relay::Ping{3}));
  EXPECT_EQ(Outline(guest.messages), (std::vector<std::string>{"Welcome", "RoomEntered", "[1]", "Pong"}));
  EXPECT_EQ(guest.messages.back().At("received"), Json(3));
  relay.Receive(host, Call(3));
  relay.Receive(host, Call(4));

  relay.Receive(stranger, Encode(relay::Resume{std::string(32, 'a'), 0, 1}));
  relay.Receive(again, Encode(relay::Resume{token, 2, 1}));
  // What it is sent again is charged to the client that resumes, as what it was sent the first time was.
  const std::size_t sentBefore = relay.BytesSent(), heardBefore = again.bytes;
  relay.Receive(again, Encode(relay::Resume{token, 3, 1}));
  EXPECT_EQ(relay.BytesSent() - sentBefore, again.bytes - heardBefore);
  EXPECT_THAT(Outline(stranger.messages), ElementsAre("Refused"));
  EXPECT_EQ(Outline(again.messages), (std::vector<std::string>{"Refused", "Resumed", "[3]", "[4]"}));
  EXPECT_EQ(again.messages[1].At("received"), Json(3));

  // Whatever still comes through the old connection ends it, and its end is no one's loss.
  EXPECT_FALSE(relay.Receive(guest, Call(5)));
  relay.Remove(guest);
  relay.Receive(late, Encode(relay::Resume{token, 5, 1}));
  EXPECT_EQ(late.messages.at(0).At("reason"), Json("an older attempt"));
  relay.Receive(host, Call(6));
  relay.Receive(again, Call(7));
  EXPECT_EQ(Outline(host.messages),
            (std::vector<std::string>{"Welcome", "RoomEntered", "MemberEntered", "[2]", "[7]"}));
  EXPECT_EQ(Outline(again.messages).back(), "[6]");

  relay.Receive(again, Encode(relay::Ping{5}));
  relay.Receive(late, Encode(relay::Resume{token, 4, 2}));
  EXPECT_EQ(late.messages.back().At("reason"), Json("too much has been missed"));
  relay.Remove(again);
  EXPECT_EQ(host.messages.back().Dump(), R"({"id":2,"lost":true,"void":false,"type":"MemberLeft"})");
}

// A room hears of a member that the relay has not heard for a while, though it pings every second, and of its return,
// on the old connection or on a new one; a client that did not ask hears of neither, and the lobby of none.
TEST(QuietRelay, ARoomIsToldOfAMemberThatGoesQuietAndIsHeardAgain) {
  using namespace std::chrono_literals;
  Relay relay{{}};
  Inbox host, guest, older, again, watcher, late;
  Relay::Clock::time_point now{};
  const auto hello = [&](Inbox& peer, bool hearsQuiet) {
    relay.Receive(peer, Encode(relay::Hello{"1", hearsQuiet}), now);
    return peer.messages.at(0).At("token").AsString();
  };
  hello(host, true);
  const std::string token = hello(guest, true);
  hello(older, false);
  hello(watcher, true);
  hello(late, true);
  relay.Receive(host, Encode(relay::CreateRoom{{.name = "a", .maxPlayers = 4}}), now);
  relay.Receive(guest, Encode(relay::JoinRoom{"a"}), now);
  relay.Receive(older, Encode(relay::JoinRoom{"a"}), now);
  relay.Receive(watcher, Encode(relay::JoinLobby{}), now);
  for (Inbox* peer : {&host, &guest, &older, &watcher}) peer->messages.clear();
  const auto quiet = [](int id, bool isQuiet) {
    return fmt::format(R"({{"id":{},"quiet":{},"type":"MemberQuiet"}})", id, isQuiet);
  };

  // Seconds go by, in which these ping.
  const auto pass = [&](int seconds, std::vector<Inbox*> pinging) {
    for (; seconds > 0; --seconds) {
      now += 1s;
      for (Inbox* peer : pinging) relay.Receive(*peer, Encode(relay::Ping{}), now);
      relay.Tick(now);
    }
  };

  // The guest stops.
  pass(4, {&host, &older, &late});
  EXPECT_EQ(Outline(host.messages), (std::vector<std::string>{"Pong", "Pong", "Pong", "MemberQuiet", "Pong"}));
  EXPECT_EQ(host.messages[3].Dump(), quiet(2, true));
  EXPECT_EQ(Outline(older.messages), (std::vector<std::string>{"Pong", "Pong", "Pong", "Pong"}));
  EXPECT_TRUE(watcher.messages.empty());

  // A newcomer to the room learns of it as it enters.
  relay.Receive(late, Encode(relay::JoinRoom{"a"}), now);
  EXPECT_EQ(late.messages.back().Dump(), quiet(2, true));

  // Back by resuming on a new connection.
  relay.Receive(again, Encode(relay::Resume{token, 3, 1}), now);
  EXPECT_EQ(host.messages.back().Dump(), quiet(2, false));
  EXPECT_EQ(late.messages.back().Dump(), quiet(2, false));
  EXPECT_EQ(Outline(older.messages).back(), "MemberEntered");

  // Quiet again, then heard on that connection; and a member that leaves while quiet is only told to have left.
  pass(3, {&host, &older, &late});
  relay.Receive(again, Call(1), now);
  EXPECT_EQ(host.messages.end()[-3].Dump(), quiet(2, true));
  EXPECT_EQ(Outline(host.messages).end()[-2], "[1]");
  EXPECT_EQ(host.messages.back().Dump(), quiet(2, false));
  EXPECT_EQ(Outline(again.messages), (std::vector<std::string>{"Resumed", "MemberEntered"}));
  pass(3, {&host, &older, &late});
  relay.Remove(again);
  EXPECT_EQ(host.messages.end()[-2].Dump(), quiet(2, true));
  EXPECT_EQ(Outline(host.messages).back(), "MemberLeft");
}

// The first of two members to go settles how the match ended, for both; either may ask later by the token of the
// connection that it lost.
TEST(JudgingRelay, TheFirstToGoSettlesTheMatchForBoth) {
  using namespace std::chrono_literals;
  enum Going { kAsks, kLostWhileHeard, kLostWhileQuiet, kLostAfterAStall, kGivenUpByItsClient };
  struct Case {
    Going going;
    const char* guest;
    const char* host;
    bool voided;
  };
  for (const Case& c : {Case{kAsks, "finished", "finished", false}, Case{kLostWhileHeard, "lost", "won", false},
                        Case{kLostWhileQuiet, "void", "void", true}, Case{kLostAfterAStall, "void", "void", true},
                        Case{kGivenUpByItsClient, "lost", "won", false}}) {
    SCOPED_TRACE(c.going);
    Relay relay{{}};
    Inbox host, guest, guestAgain, hostAgain;
    Relay::Clock::time_point now{};
    const auto hello = [&](Inbox& peer) {
      relay.Receive(peer, Encode(relay::Hello{"1", true}), now);
      return peer.messages.at(0).At("token").AsString();
    };
    const std::string hostToken = hello(host), guestToken = hello(guest);
    relay.Receive(host, Encode(relay::CreateRoom{{.name = "a", .maxPlayers = 2}}), now);
    relay.Receive(guest, Encode(relay::JoinRoom{"a"}), now);
    relay.Tick(now);
    // Both play on for ten seconds, the guest going quiet after eight of them; the host too, in one case.
    for (int second = 1; second <= 10; ++second) {
      now += 1s;
      if (c.going != kLostAfterAStall) relay.Tick(now);
      if (c.going != kLostWhileQuiet || second < 8) relay.Receive(host, Encode(relay::Ping{}), now);
      if (second < 8 || c.going == kAsks) relay.Receive(guest, Encode(relay::Ping{}), now);
    }
    if (c.going == kAsks) relay.Receive(guest, Encode(relay::LeaveRoom{}), now);
    if (c.going == kGivenUpByItsClient) {
      hello(guestAgain);
      relay.Receive(guestAgain, Encode(relay::AskVerdict{guestToken}), now);
    } else {
      relay.Remove(guest, now);
    }
    EXPECT_EQ(host.messages.back().At("type"), Json("MemberLeft"));
    EXPECT_EQ(host.messages.back().At("lost"), Json(c.going != kAsks));
    EXPECT_EQ(host.messages.back().At("void"), Json(c.voided));
    relay.Remove(host, now);

    if (c.going != kGivenUpByItsClient) {
      hello(guestAgain);
      relay.Receive(guestAgain, Encode(relay::AskVerdict{guestToken}), now);
    }
    hello(hostAgain);
    relay.Receive(hostAgain, Encode(relay::AskVerdict{hostToken}), now);
    relay.Receive(hostAgain, Encode(relay::AskVerdict{std::string(32, 'b')}), now);
    EXPECT_EQ(guestAgain.messages.at(0).At("judges"), Json(true));
    EXPECT_EQ(guestAgain.messages.at(1).At("outcome"), Json(c.guest));
    EXPECT_EQ(hostAgain.messages.at(1).At("outcome"), Json(c.host));
    EXPECT_EQ(hostAgain.messages.at(2).At("reason"), Json("no such match"));
  }
}

// A relay that is to stop lets the rooms under way play on, and makes no others. Each run of it has a name of its own.
TEST(StoppingRelay, RoomsUnderWayGoOnAndNoneIsMadeOrJoined) {
  Relay relay{{}};
  Inbox host, guest, late, latecomer;
  for (Inbox* peer : {&host, &guest, &late, &latecomer}) relay.Receive(*peer, Encode(relay::Hello{"1"}));
  relay.Receive(host, Encode(relay::CreateRoom{{.name = "a", .maxPlayers = 2}}));
  relay.Receive(guest, Encode(relay::JoinRoom{"a"}));
  relay.Receive(late, Encode(relay::CreateRoom{{.name = "b", .maxPlayers = 2}}));
  relay.StopTakingRooms();
  relay.Receive(latecomer, Encode(relay::CreateRoom{{.name = "c", .maxPlayers = 2}}));
  relay.Receive(latecomer, Encode(relay::JoinRoom{"b"}));
  EXPECT_EQ(Outline(latecomer.messages), (std::vector<std::string>{"Welcome", "Refused", "Refused"}));
  EXPECT_EQ(latecomer.messages.back().At("reason"), Json("the server is stopping"));

  relay.Receive(host, Call(1));
  EXPECT_EQ(Outline(guest.messages).back(), "[1]");
  EXPECT_EQ(relay.RoomCount(), 2);
  relay.Receive(late, Encode(relay::LeaveRoom{}));
  relay.Remove(host);
  relay.Remove(guest);
  EXPECT_EQ(relay.RoomCount(), 0);

  const std::string run = host.messages.at(0).At("run").AsString();
  EXPECT_EQ(late.messages.at(0).At("run").AsString(), run);
  Relay again{{}};
  Inbox returning;
  again.Receive(returning, Encode(relay::Hello{"1"}));
  EXPECT_NE(returning.messages.at(0).At("run").AsString(), run);
}

}  // namespace
}  // namespace skewer::server
