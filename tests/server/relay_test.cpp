#include "server/relay/relay.h"

#include <gmock/gmock.h>

#include <list>

namespace skewer::server {
namespace {

using relay::Encode;
using testing::ElementsAre;

struct Inbox final : Relay::Peer {
  void Send(Relay::Message message) override { messages.push_back(Json::Parse(*message)); }

  std::vector<Json> messages;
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

}  // namespace
}  // namespace skewer::server
