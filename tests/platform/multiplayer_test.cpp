/*
 * Runs multiplayer clients against a relay and compares, as ordered lists of short texts, what
 * each of them is told. Most tests use an embedded server and several `Peer`s, each with its own
 * queue, so a peer learns nothing until its `Hears` runs that queue. Hearing one peer out before
 * another acts is what fixes the order of events between them. One test freezes a separate server
 * process, one drives the engine's own client through a `NetworkView`, and the last plays a
 * scripted server.
 */
#include "platform/multiplayer.h"

#include <fmt/format.h>
#include <signal.h>

#include <list>
#include <thread>

#include "base/main_queue.h"
#include "protocol/relay_messages.h"
#include "protocol/wire/relay_socket.h"
#include "server/embedded_server.h"
#include "server_support/process.h"
#include "server_support/stand_in_server.h"
#include "support/engine_test.h"

namespace skewer {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// A client with a queue of its own, which writes down all that it is told.
class Peer : public Referable {
 public:
  // Subscribes to everything before it connects, so that not even the first event is missed.
  Peer(ServerAddress address, const std::string& nickname, const std::string& version = "1")
      : client(address, m_queue) {
    // Joins the event's name with the text of each detail: a player `kim` who left by request
    // gives "gone" + " kim" + "", and an event without details gives its name alone.
    const auto note = [this](auto& event, std::string name) {
      event.Subscribe(this,
                      [this, name](const auto&... detail) { m_heard.push_back((name + ... + Describe(detail))); });
    };
    note(client.onConnectedToMaster, "ready");
    note(client.onDisconnected, "disconnected");
    note(client.onRoomListUpdate, "rooms");
    note(client.onCreatedRoom, "created");
    note(client.onJoinedRoom, "joined");
    note(client.onLeftRoom, "left");
    note(client.onCreateRoomFailed, "not created");
    note(client.onJoinRoomFailed, "not joined");
    note(client.onPlayerEnteredRoom, "entered");
    note(client.onPlayerLeftRoom, "gone");
    note(client.onMasterClientSwitched, "master");
    client.SetCallHandler(1, "Say", {this, [this](const Json& arguments, const CallInfo& info) {
                                       m_heard.push_back(fmt::format("{} from {}{}", arguments.Dump(), info.sender,
                                                                     info.fromMaster ? " (master)" : ""));
                                     }});
    client.SetNickname(nickname);
    client.Connect(version);
  }

  // All since the last time: once every request is answered, and at least that many things.
  std::vector<std::string> Hears(std::size_t count = 0) {
    // An answer may still lie in the queue when this returns, so the loop below has to run it.
    EXPECT_TRUE(m_queue->WaitForAnswers(60s));
    const auto giveUp = std::chrono::steady_clock::now() + 60s;
    // Empties the queue even when `count` is reached, so the result may hold more than `count`.
    // When time is up it returns what there is, and the caller's comparison fails.
    while (m_queue->RunOne() || (m_heard.size() < count && std::chrono::steady_clock::now() < giveUp)) {
      // Sleeps only when there is nothing to run, so waiting does not keep a core busy.
      if (m_queue->Size() == 0) std::this_thread::sleep_for(1ms);
    }
    return std::exchange(m_heard, {});
  }

  void Say(CallTarget target, int number) { client.SendCall(1, "Say", target, Json::Array{number}); }

 private:
  // The type of an event's detail picks the overload, so an event with a new type of detail needs
  // one of its own.
  static std::string Describe(const std::string& reason) { return ": " + reason; }
  static std::string Describe(const RoomMember& member) { return " " + member.nickname; }
  static std::string Describe(DisconnectCause cause) { return fmt::format(" {}", NameOf(cause)); }
  static std::string Describe(bool lost) { return lost ? " (lost)" : ""; }
  // Each room brings its own leading space: an empty list reads "rooms", one room reads "rooms
  // a:1".
  static std::string Describe(const std::vector<RoomInfo>& rooms) {
    std::string text;
    for (const RoomInfo& room : rooms) text += fmt::format(" {}:{}", room.name, room.playerCount);
    return text;
  }

  // Declared before `client`, whose constructor is given it.
  const std::shared_ptr<MainQueue> m_queue = std::make_shared<MainQueue>();
  std::vector<std::string> m_heard;

 public:
  // The last member, so it is destroyed first, while the list its callbacks write to still exists.
  MultiplayerClient client;
};

class MultiplayerTest : public testing::Test {
 protected:
  // Returns once the peer is ready, and fails if it heard anything else on the way.
  Peer& Connected(const std::string& nickname, const std::string& version = "1") {
    Peer& peer = peers.emplace_back(ServerAddress{running->Url(), certificate.file}, nickname, version);
    EXPECT_THAT(peer.Hears(), ElementsAre("ready"));
    return peer;
  }

  // Drops what the peer heard while entering. Players are numbered in the order they enter, so the
  // creator is 1. Later arrivals are still to be heard by those already inside.
  Peer& InRoom(const std::string& nickname, bool create) {
    Peer& peer = Connected(nickname);
    create ? peer.client.CreateRoom({.name = "room", .maxPlayers = 3}) : peer.client.JoinRoom("room");
    peer.Hears();
    return peer;
  }

  // Replaces a running server, which is destroyed first. A test that wants other limits must call
  // this before it connects its peers.
  void StartServer(server::Limits limits) {
    running.emplace(
        certificate.folder.Path(),
        server::ServerSettings{.tlsCertificate = certificate.file, .tlsKey = certificate.keyFile, .limits = limits});
  }
  void SetUp() override { StartServer({}); }

  // Declared before the server, which uses its files and folder.
  const test::Certificate certificate;
  std::optional<server::EmbeddedServer> running;
  // A list, because tests hold references to peers while more are added, and a peer's callbacks
  // hold its address.
  std::list<Peer> peers;
};

TEST_F(MultiplayerTest, TheLobbyListsTheVisibleRoomsOfItsVersion) {
  Peer &kim = Connected("kim"), &lee = Connected("lee"), &watcher = Connected("watcher"), &old = Connected("old", "0");
  const Json properties = Json::Parse(R"({"MODE_TYPE":2,"MATCH_FOOD":[40000,40001]})");
  kim.client.CreateRoom({.name = "a", .properties = properties});
  // Refused at once by the return value, as the first request is not answered yet. No event
  // follows.
  EXPECT_FALSE(kim.client.CreateRoom({.name = "twice"}));
  EXPECT_THAT(kim.Hears(), ElementsAre("created", "joined"));

  old.client.JoinLobby();
  // The room exists, but for version 1, so a client of version 0 can neither see nor join it.
  old.client.JoinRoom("a");
  EXPECT_THAT(old.Hears(), ElementsAre("rooms", "not joined: no such room"));
  watcher.client.JoinLobby();
  EXPECT_THAT(watcher.Hears(), ElementsAre("rooms a:1"));
  watcher.client.CreateRoom({.name = "a"});
  EXPECT_THAT(watcher.Hears(), ElementsAre("not created: a room of that name exists"));

  lee.client.JoinRoom("a");
  EXPECT_THAT(lee.Hears(), ElementsAre("joined"));
  EXPECT_EQ(lee.client.CurrentRoom()->properties, properties);
  // Lee is not the master, so the client refuses.
  EXPECT_FALSE(lee.client.SetRoomFlags(false, false));
  // No `maxPlayers` was given, and the two inside already fill the room.
  watcher.client.JoinRoom("a");
  EXPECT_THAT(watcher.Hears(), ElementsAre("rooms a:2", "not joined: the room is full"));

  kim.client.SetRoomFlags(false, false);
  // Waits for the answer, so the room is hidden before Lee's next steps change the list.
  kim.Hears();
  lee.client.LeaveRoom();
  EXPECT_THAT(lee.Hears(), ElementsAre("left", "ready"));
  lee.client.CreateRoom({.name = "b"});
  lee.Hears();
  lee.client.Disconnect();
  // The lists follow from hiding `a`, creating `b`, and `b` vanishing with its last player.
  EXPECT_THAT(watcher.Hears(3), ElementsAre("rooms", "rooms b:1", "rooms"));
  // Hidden from the list, the room is still found by name. Lee has left, so it is closed and not
  // full.
  watcher.client.JoinRoom("a");
  EXPECT_THAT(watcher.Hears(), ElementsAre("not joined: the room is closed"));
}

TEST_F(MultiplayerTest, LimitsRoomsAndTheirProperties) {
  StartServer({.rooms = 1, .roomPropertyBytes = 20});
  Peer &kim = Connected("kim"), &lee = Connected("lee");
  // The value alone has 20 characters. With its key and JSON marks it takes 31, over the limit of
  // 20.
  kim.client.CreateRoom({.name = "a", .properties = Json::Object{{"long", std::string(20, 'x')}}});
  EXPECT_THAT(kim.Hears(), ElementsAre("not created: the properties are too large"));
  // The refused attempt must not have used up the one room allowed.
  kim.client.CreateRoom({.name = "a"});
  kim.Hears();
  lee.client.CreateRoom({.name = "b"});
  EXPECT_THAT(lee.Hears(), ElementsAre("not created: the server is full"));
}

TEST_F(MultiplayerTest, CallsReachTheirTargetsInOrderAndTheMasterIsReplaced) {
  Peer &kim = InRoom("kim", true), &lee = InRoom("lee", false), &park = InRoom("park", false);
  EXPECT_THAT(kim.Hears(2), ElementsAre("entered lee", "entered park"));
  lee.Hears(1);

  // The text alone is as long as a whole request may be, so the message around it makes it too
  // long. It is refused here, and nobody hears it.
  EXPECT_FALSE(lee.client.SendCall(1, "Say", CallTarget::All, Json::Array{std::string(kLargestRelayRequest, 'x')}));
  lee.Say(CallTarget::Master, 1);
  lee.Say(CallTarget::Others, 2);
  lee.Say(CallTarget::All, 3);
  // Lee is neither the master nor among the others, so only the call to all comes back.
  EXPECT_THAT(lee.Hears(), ElementsAre("[3] from 2"));
  EXPECT_THAT(kim.Hears(3), ElementsAre("[1] from 2", "[2] from 2", "[3] from 2"));
  EXPECT_THAT(park.Hears(2), ElementsAre("[2] from 2", "[3] from 2"));

  kim.Say(CallTarget::Master, 4);
  kim.Say(CallTarget::Others, 5);
  kim.client.LeaveRoom();
  // True of the client at once, before the relay has answered.
  EXPECT_FALSE(kim.client.IsMasterClient());
  // Sent outside a room, so it reaches nobody, whereas 5 was sent before leaving and still
  // arrives.
  kim.Say(CallTarget::All, 6);
  EXPECT_THAT(kim.Hears(), ElementsAre("[4] from 1 (master)", "left", "ready"));

  // Lee has not yet heard that he is the master.
  lee.Say(CallTarget::Master, 7);
  // The relay picks the master when a call reaches it: it already knows that Kim left, so 7 comes
  // back to Lee.
  EXPECT_THAT(lee.Hears(4), ElementsAre("[5] from 1 (master)", "gone kim", "master lee", "[7] from 2 (master)"));
  EXPECT_TRUE(lee.client.IsMasterClient());
  EXPECT_THAT(park.Hears(3), ElementsAre("[5] from 1 (master)", "gone kim", "master lee"));
  EXPECT_EQ(park.client.PlayerCount(), 2);
}

// The relay judges a match by whichever of the two went first. A rival lost just before this side's leaving reached
// the relay is heard of still, though the room is left: the relay has given this side the match.
TEST_F(MultiplayerTest, ARivalLostBeforeTheRelayHeardThisSideLeaveIsHeardOf) {
  // Watches the room list, which shows when the relay has dealt with the rival's loss.
  Peer& watcher = Connected("watcher");
  watcher.client.JoinLobby();
  watcher.Hears();
  Peer &rival = InRoom("rival", true), &me = InRoom("me", false);
  rival.Hears(1);
  // Takes the lists for the creation and for the second player, so the next one can come only from
  // the rival's loss.
  watcher.Hears(2);
  // What the relay says next has not reached this side yet when it leaves.
  me.client.HoldMessages();
  rival.client.Disconnect();
  // Without this wait the leaving could reach the relay first, and the loss would not be told.
  EXPECT_THAT(watcher.Hears(1), ElementsAre("rooms room:1"));
  me.client.LeaveRoom();
  me.client.ReleaseMessages();
  // The rival was the master, yet no new master is announced to a side that has left.
  EXPECT_THAT(me.Hears(3), ElementsAre("gone rival (lost)", "left", "ready"));
  EXPECT_FALSE(me.client.InRoom());
  EXPECT_EQ(me.client.PlayerCount(), 0);
}

TEST_F(MultiplayerTest, TellsWhyItIsDisconnected) {
  Peer &quitter = InRoom("quitter", true), &sleeper = InRoom("sleeper", false), &stayer = InRoom("stayer", false);
  quitter.Hears(2);
  quitter.Say(CallTarget::Others, 1);
  quitter.client.Disconnect();
  EXPECT_THAT(quitter.Hears(), ElementsAre("disconnected ByClient"));
  // Disconnecting without leaving the room counts as lost to the others. The call sent just before
  // still arrives, and the next to have entered becomes master.
  EXPECT_THAT(stayer.Hears(3), ElementsAre("[1] from 1 (master)", "gone quitter (lost)", "master sleeper"));

  // Clears four things: the stayer's entering, the call, the quitter's loss and the change of
  // master.
  sleeper.Hears(4);
  for (Peer* peer : {&stayer, &sleeper}) {
    peer->client.SetKeepAliveInBackground(0.5f);
    peer->client.SetInBackground(true);
    // Back before the half second is over, the stayer keeps its connection, while the sleeper runs
    // out of time.
    if (peer == &stayer) peer->client.SetInBackground(false);
  }
  EXPECT_THAT(sleeper.Hears(1), ElementsAre("disconnected BackgroundTimeout"));
  EXPECT_THAT(stayer.Hears(2), ElementsAre("gone sleeper (lost)", "master stayer"));
  // Given no certificate file, the client does not trust the server and never becomes ready.
  EXPECT_THAT(Peer({running->Url()}, "wary").Hears(), ElementsAre("disconnected UntrustedServer"));

  running.reset();
  // Held messages do not hold back the loss of the connection, which takes the place of "left".
  stayer.client.HoldMessages();
  stayer.client.LeaveRoom();
  EXPECT_THAT(stayer.Hears(1), ElementsAre("disconnected ConnectionLost"));
  // True means that the attempt has begun. Its failure comes as an event.
  EXPECT_TRUE(stayer.client.Connect("1"));
  EXPECT_THAT(stayer.Hears(), ElementsAre("disconnected CannotConnect"));
}

TEST_F(MultiplayerTest, PingsKeepAnIdleConnectionUntilTheServerFreezes) {
  using Ending = wire::RelaySocket::Ending;
  const TemporaryFolder folder;
  // A process of its own, since SIGSTOP halts a whole process and would halt this test along with
  // an embedded server.
  test::Process server(
      {BuildPath("skewer-server"), "serve", "--listen", "127.0.0.1:0", "--database", folder.Path() + "/db"});
  StartServer({.relaySilence = 1500ms});

  // `Closed` stands here for "not ended yet". The callbacks may run on other threads, hence the
  // atomics.
  std::atomic<Ending> idle = Ending::Closed, frozen = Ending::Closed;
  std::string heard, reason;
  const wire::RelaySocket toLive({running->Url(), certificate.file}, {nullptr, [&](Ending e, auto&) { idle = e; }},
                                 1500ms);
  wire::RelaySocket toFrozen({test::ReadServerUrl(server)},
                             {[&](std::string message) {
                                // Freezes the server at its first message, when the connection is
                                // known to work. A stopped process leaves its socket open, so
                                // silence is the only sign.
                                if (heard.empty()) ::kill(server.Id(), SIGSTOP);
                                heard += message + "\n";
                              },
                              [&](Ending e, const std::string& why) {
                                // Written before `frozen`, so whoever sees the new ending also
                                // sees its reason.
                                reason = why;
                                frozen = e;
                              }},
                             3s);
  toFrozen.Send(R"({"type":"Hello","gameVersion":"1"})");
  while (frozen == Ending::Closed) std::this_thread::sleep_for(10ms);
  if (frozen != Ending::Silent) {
    // SIGKILL ends even a stopped process, which would not get to handle a gentler signal.
    const int status = server.Stop(SIGKILL);
    ADD_FAILURE() << "Ended " << int(frozen.load()) << ": " << reason << "\nafter hearing:\n"
                  << heard << "The server ended with " << status << " and wrote:\n"
                  << server.output;
  }
  // The idle connection had to last for the 3 s the other one took, twice its own limit of 1.5 s.
  EXPECT_EQ(idle, Ending::Closed);
}

struct Receiver : Component {
  explicit Receiver(std::vector<std::string>& heard) : heard(heard) {}

  void OnStart() override {
    NetworkView& view = GetNode().Add<NetworkView>(7);
    view.On("Throw", this, &Receiver::Throw);
    view.OnFromMaster("End", this, &Receiver::End);
  }

  // The parameter types are the check: arguments that do not fit them in number, type or range
  // drop the call. `info` is not one of the arguments sent.
  void Throw(int id, const std::optional<std::vector<std::string>>& skins, float scale, Vec2 velocity,
             const CallInfo& info) {
    heard.push_back(
        fmt::format("{} {} {} {} from {}", id, skins ? skins->at(0) : "null", scale, velocity.y, info.sender));
  }
  void End() { heard.push_back("end"); }

  std::vector<std::string>& heard;
};

TEST_F(MultiplayerTest, AViewChecksItsCallsAndMissesNoneWhileItsLevelLoads) {
  // Declared before the driver, so it outlives the receiver that refers to it.
  std::vector<std::string> heard;
  Driver driver({.dataDir = certificate.folder.Path(),
                 .assetDir = BuildPath("assets"),
                 .serverUrl = running->Url(),
                 .serverCa = certificate.file});
  Scenes::Register("Level", [&](Node& root) { root.AddChild("Field").Add<Receiver>(heard); });
  Multiplayer().Connect("1");
  driver.RunFrames();
  Multiplayer().CreateRoom({.name = "room"});
  driver.RunFrames();
  ASSERT_TRUE(Multiplayer().IsMasterClient()) << "The headless host waits for each answer";

  Peer& lee = InRoom("lee", false);
  // Dropped later, because `End` is taken from the master only and Lee is player 2.
  lee.client.SendCall(7, "End", CallTarget::Others, {});
  // Only the first two fit. The others have too few or too many arguments, a fraction for an int,
  // a number for a text, a scale beyond a float's range, null for a scale, half a vector, and
  // 4294967297, which would wrap to 1 in 32 bits.
  for (const char* arguments :
       {R"([1,["meat"],0.1,[0,9]])", R"([2,null,1,[0,9]])", R"([3,null,1])", R"([4,null,1,[0,9],0])",
        R"([5.5,null,1,[0,9]])", R"([6,[6],1,[0,9]])", R"([7,null,1e39,[0,9]])", R"([8,null,null,[0,9]])",
        R"([9,null,1,[0]])", R"([4294967297,null,1,[0,9]])"}) {
    lee.client.SendCall(7, "Throw", CallTarget::Others, Json::Parse(arguments));
  }
  // No view has the number 8. With Lee's entering, the `End` and the ten throws, this makes the 13
  // entries awaited before the level loads.
  lee.client.SendCall(8, "Throw", CallTarget::Others, Json::Parse("[10,null,1,[0,9]]"));
  while (driver.GetEngine().Queue()->Size() < 13) std::this_thread::sleep_for(1ms);

  // The queued calls run before the receiver has started, and must be kept until its view exists.
  LoadNetworkLevel("Level");
  driver.RunFrames(2);
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("1 meat 0.1 9 from 2", "2 null 1 9 from 2"));

  const NetworkView& view = *Scenes::Find<NetworkView>();
  view.Call("Throw", CallTarget::All, 11, std::vector<std::string>{"fish"}, 0.3f, Vec2(0, 2));
  view.Call("End", CallTarget::Master);
  // No frame has run since the calls, so a sender's own copy is delivered at once.
  EXPECT_THAT(heard, ElementsAre("11 fish 0.3 2 from 1", "end"));
}

// A relay that took the client out of its room unasked left a match waiting for good on its versus screen: nobody is
// left to play with, so the connection ends, as when it is lost, and the match with it.
TEST(MultiplayerRoomLeft, OneThatWasNotAskedForEndsTheConnection) {
  test::StandInServer standIn;
  const auto say = [&](bool asked) {
    std::string script =
        relay::EncodeAnswer(relay::Welcome{.token = std::string(32, 'a'), .run = std::string(32, 'b')}) + "\n";
    script +=
        relay::Encode(relay::RoomEntered{.room = {.name = "room", .playerCount = 2},
                                         .members = {{.id = 1, .nickname = "rival"}, {.id = 2, .nickname = "me"}}});
    // Without being asked, the server says that the client has left.
    if (!asked) script += "\n" + relay::Encode(relay::RoomLeft{});
    standIn.Say(script, true);
  };
  say(false);
  Peer peer({standIn.Url()}, "me");
  // No "left" is heard: the end of the connection takes its place.
  EXPECT_THAT(peer.Hears(3), ElementsAre("ready", "joined", "disconnected ConnectionLost"));
  EXPECT_FALSE(peer.client.InRoom());

  // Asked for, it is the answer, and the connection stays.
  say(true);
  Peer asking({standIn.Url()}, "me");
  EXPECT_THAT(asking.Hears(2), ElementsAre("ready", "joined"));
  asking.client.LeaveRoom();
  EXPECT_FALSE(asking.client.InRoom());
  EXPECT_TRUE(asking.client.IsConnected());
}

}  // namespace
}  // namespace skewer
