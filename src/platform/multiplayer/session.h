#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <set>

#include "platform/multiplayer/multiplayer_client.h"
#include "protocol/relay_messages.h"
#include "protocol/wire/relay_socket.h"

namespace skewer {

// It turns what the relay says into the client's state and events. Work that the socket's thread posts holds it
// weakly, so nothing of an ended session reaches the next one.
class MultiplayerClient::Session : public std::enable_shared_from_this<Session> {
 public:
  enum class State { Connecting, Ready, Entering, InRoom, Leaving };

  explicit Session(MultiplayerClient& client);
  ~Session();

  void Open(const std::string& gameVersion);
  // The headless host waits for the answer.
  template <typename Message>
  void Request(Message message) {
    Request(relay::Encode(std::move(message)));
  }
  void Request(std::string text);
  void RunCall(const relay::Called& call);
  // Handles what has arrived, unless the client holds it back.
  void Drain();

  std::optional<wire::RelaySocket> socket;
  State state = State::Connecting;
  bool inLobby = false;
  RoomInfo room;
  // In the order they entered, so the first is the master. Empty outside a room.
  std::vector<RoomMember> members;
  // Of those, the ones that the relay has said it does not hear.
  std::set<int> quietMembers;
  int localId = 0;

 private:
  class Answers;

  void End(DisconnectCause cause);

  void On(relay::Welcome welcome);
  void On(relay::LobbyJoined joined);
  void On(relay::RoomsChanged changed);
  void On(relay::RoomEntered entered);
  void On(relay::RoomLeft);
  void On(relay::Verdict verdict);
  void On(relay::Accepted) {}
  void On(relay::Refused refused);
  void On(relay::RoomFlags flags);
  void On(relay::MemberEntered entered);
  void On(relay::MemberLeft left);
  void On(relay::MemberQuiet quiet);
  void On(relay::Called call);

  // A handler may have disconnected.
  bool IsCurrent() const { return m_client.m_session.get() == this; }

  MultiplayerClient& m_client;
  std::shared_ptr<Answers> m_answers;
  std::deque<Json> m_arrived;
  std::vector<RoomInfo> m_listedRooms;
};

}  // namespace skewer
