#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/relay_messages.h"
#include "server/relay/allowance.h"
#include "server/server_settings.h"

namespace skewer::server {

// The lobbies and rooms, without their network. It passes calls on and knows nothing of what they mean. For one
// thread.
class Relay {
 private:
  struct Lobby;
  struct Room;

 public:
  // Shared, since many peers may get the same one.
  using Message = std::shared_ptr<const std::string>;
  using Clock = Allowance::Clock;

  // One connection. It must stay where it is until it has been handed to `Remove`.
  class Peer {
   public:
    // Must not call back into the relay.
    virtual void Send(Message message) = 0;
    // Whether it has said `Hello`, or resumed a client that had.
    bool IsGreeted() const { return m_lobby != nullptr; }
    bool IsInRoom() const { return m_room != nullptr; }
    // The last message that it sent was a Ping.
    bool LastWasPing() const { return m_lastWasPing; }

   protected:
    ~Peer() = default;

   private:
    friend class Relay;

    // Counts it, and keeps it until the client says that it has it.
    void Post(Message message);
    void Forget(std::int64_t received);

    Lobby* m_lobby = nullptr;
    Room* m_room = nullptr;
    RoomMember m_member;
    // What a client that resumes on another connection takes along.
    std::string m_token;
    int m_attempt = 0;
    std::int64_t m_received = 0;
    std::int64_t m_sent = 0;
    std::deque<Message> m_unacknowledged;
    std::size_t m_unacknowledgedBytes = 0;
    Clock::time_point m_heardAt;
    // Its `Hello` asked to hear of members that go quiet.
    bool m_hearsQuiet = false;
    // Its room has been told that it is quiet, and not yet that it is heard again.
    bool m_toldQuiet = false;
    bool m_lastWasPing = false;
  };

  explicit Relay(const Limits& limits);

  // False for a message that no honest client sends; the peer is then to be dropped.
  bool Receive(Peer& peer, std::string_view text, Clock::time_point now = Clock::now());
  void Remove(Peer& peer, Clock::time_point now = Clock::now());
  // To be called a few times a second: a crowded lobby hears of changes to its room list only then, and a room of a
  // member that has gone quiet. A long gap between two calls, or before a message or a connection's end, tells that
  // the relay itself has stalled, and so heard nobody.
  void Tick(Clock::time_point now = Clock::now());
  // For a server that is to stop: the rooms under way go on, but no room is made or joined.
  void StopTakingRooms() { m_takesRooms = false; }
  int RoomCount() const { return m_roomCount; }

  // All that the relay has sent so far, and what it has put aside for a crowded lobby as though it had been sent to
  // the first watchers: what a message costs its sender is the difference across its `Receive`.
  std::size_t BytesSent() const { return m_bytesSent; }
  // The allowance that all connections from one address share (see AddressAllowances).
  Allowance::Clock::time_point ChargeAddress(const std::string& address, std::size_t bytes,
                                             Allowance::Clock::time_point now) {
    return m_addresses.Charge(address, bytes, now);
  }
  Allowance::Clock::time_point AddressPaidUntil(const std::string& address) const {
    return m_addresses.PaidUntil(address);
  }

 private:
  struct Room {
    RoomInfo info;
    std::uint64_t serial = 0;
    // In the order they entered, so the first is the master.
    std::vector<Peer*> members;
    int lastMemberId = 0;
    // The first of two members has gone, which settled the verdict.
    bool judged = false;
  };

  // What one client is answered when it asks how its last match ended.
  struct Ending {
    enum Kind { kFinished, kForfeit, kVoid } kind = kFinished;
    int memberId = 0;
    int loserId = 0;
    Clock::time_point at;
  };

  // All the clients of one game version.
  struct Lobby {
    std::string gameVersion;
    int peers = 0;
    std::map<std::string, Room> rooms;
    std::map<std::uint64_t, const Room*> listed;
    // Those that have joined the lobby and are in no room.
    std::set<Peer*> watchers;
    std::map<std::string, RoomInfo> untold;
  };

  void On(Peer& peer, relay::Hello hello);
  void On(Peer& peer, relay::Resume resume);
  void On(Peer& peer, relay::Ping ping);
  void On(Peer& peer, relay::JoinLobby);
  void On(Peer& peer, relay::CreateRoom request);
  void On(Peer& peer, relay::JoinRoom request);
  void On(Peer& peer, relay::LeaveRoom);
  void On(Peer& peer, relay::RoomFlags flags);
  void On(Peer& peer, relay::Call call);
  void On(Peer& peer, relay::AskVerdict ask);

  void Enter(Peer& peer, Room& room, std::string nickname);
  void Leave(Peer& peer, bool lost);
  // For a room of two whose first member goes: kept for both, by their tokens.
  Ending::Kind Judge(const Peer& leaving, const Peer& staying, bool lost);
  void Keep(const Peer& peer, Ending ending);
  void NoteTime(Clock::time_point now);
  void Heard(Peer& peer, Clock::time_point now);
  // To the other members of its room that want to know.
  void TellQuiet(const Peer& peer, bool quiet);
  void Relist(Lobby& lobby, const Room& room);
  void TellWatchers(Lobby& lobby);

  void Deliver(Peer& peer, const Message& message);
  template <typename Answered>
  void Answer(Peer& peer, Answered message);
  template <typename Peers>
  void SendToAllBut(const Peer* except, const Peers& peers, const Message& message);

  const Limits m_limits;
  std::map<std::string, Lobby> m_lobbies;
  // Each client that said `Hello`, by the token that it may resume with.
  std::map<std::string, Peer*, std::less<>> m_byToken;
  const std::string m_run;
  int m_roomCount = 0;
  bool m_takesRooms = true;
  std::uint64_t m_lastSerial = 0;
  std::size_t m_bytesSent = 0;
  AddressAllowances m_addresses;
  // The time of the message, end or tick at hand.
  Clock::time_point m_now;
  std::optional<Clock::time_point> m_lastTick;
  // When the relay last found that it had stalled.
  std::optional<Clock::time_point> m_stalledAt;
  std::map<std::string, Ending, std::less<>> m_endings;
  // Oldest first, to forget them by.
  std::deque<std::pair<Clock::time_point, std::string>> m_endingOrder;
};

}  // namespace skewer::server
