#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/event.h"
#include "base/json.h"
#include "protocol/rooms.h"
#include "protocol/server_address.h"

namespace skewer {

class MainQueue;

enum class DisconnectCause {
  CannotConnect = 1,
  UntrustedServer,
  ConnectionLost,
  ServerTimeout,
  BackgroundTimeout,
  ByClient = 13,
};
const char* NameOf(DisconnectCause cause);

// Who made a remote call. The relay says so, and a member cannot pose as another.
struct CallInfo {
  int sender = 0;           // A `RoomMember::id`.
  bool fromMaster = false;  // The sender was the room's master at that moment.
  bool isLocal = false;     // This client's own copy of its own call.
};

// Used on the game's thread only. Events are raised between frames, in the order things happened at the relay. An
// operation that does not fit the present state does nothing and returns false. Calls are sent as they are made, so
// there is no rate to set, and scenes are never synchronised by themselves.
class MultiplayerClient final : public Referable {
 public:
  // The game uses `Multiplayer()`. A test makes more of these, each with a queue that it drains, to play a peer.
  MultiplayerClient(ServerAddress server, std::shared_ptr<MainQueue> queue);
  ~MultiplayerClient();

  // The connection. Only clients of the same game version meet; no account is needed.
  bool Connect(const std::string& gameVersion);
  void Disconnect();
  // True from `Connect` on, until the connection ends.
  bool IsConnected() const;
  // Connected, and neither in a room nor on the way into or out of one.
  bool IsReady() const;
  // Which run of the relay this connection met, once it has been welcomed: a relay that has started again since has
  // another, and knows nothing of the rooms of before. Empty before that, and for a relay that does not say.
  const std::string& RelayRun() const { return m_relayRun; }
  // What this connection was welcomed with, for asking how its match ended should it be lost. Empty before that.
  const std::string& RelayToken() const { return m_relayToken; }
  // Whether the relay of this connection answers `AskVerdict`.
  bool RelayJudges() const { return m_relayJudges; }
  // How the match in the last room of the connection that had that token ended, as the relay judged it: answered by
  // `onVerdict`. While connected and in no room.
  bool AskVerdict(const std::string& token);
  // Others learn it when this client enters a room.
  void SetNickname(std::string nickname);
  const std::string& Nickname() const;
  // How long the connection is kept while the application is in the background.
  void SetKeepAliveInBackground(float seconds);
  void SetInBackground(bool inBackground);

  // The lobby. Entering a room leaves it. Joining it again is harmless and brings the room list again.
  bool JoinLobby();
  bool InLobby() const;

  // Rooms. The creator is the master until it leaves, and then the member that has been there longest.
  bool CreateRoom(const RoomInfo& room);
  bool JoinRoom(const std::string& name);
  // At once, as far as this client's state goes: nothing more is sent to the room or heard from it, but for a member
  // that the relay lost before it heard this client leave (`onPlayerLeftRoom`, with `onMatchVoided` before it if the
  // match counts for neither side), as the relay judges the match by whichever went first.
  bool LeaveRoom();
  // For the master.
  bool SetRoomFlags(bool isOpen, bool isVisible);
  bool InRoom() const;
  // Null outside a room.
  const RoomInfo* CurrentRoom() const;
  // Empty, 0 and false outside a room.
  const std::vector<RoomMember>& Members() const;
  int PlayerCount() const { return static_cast<int>(Members().size()); }
  int LocalMemberId() const;
  int MasterId() const;
  bool IsMasterClient() const { return InRoom() && LocalMemberId() == MasterId(); }
  // The relay has said that it has heard nothing from that member of the room for some seconds, though every client
  // pings it each second, and not yet that it hears it again. Always false with a relay too old to say.
  bool IsMemberQuiet(int memberId) const;
  // Since this client last heard from the relay, which answers its pings each second; 0 when not connected.
  float SecondsSinceRelayHeard() const;

  // Remote calls in the raw; `NetworkView` is the typed way. A handler replaces an earlier one of that view and name.
  using CallHandler = Completion<const Json&, const CallInfo&>;
  void SetCallHandler(int viewId, const std::string& name, CallHandler handler);
  bool SendCall(int viewId, const std::string& name, CallTarget target, Json arguments);

  // Between these two, all that the relay says waits, in order. Only the loss of the connection gets through.
  void HoldMessages();
  void ReleaseMessages();

  Event<> onConnected;
  // After `onConnected`, and again after every `onLeftRoom`.
  Event<> onConnectedToMaster;
  Event<DisconnectCause> onDisconnected;
  Event<> onJoinedLobby;
  Event<> onLeftLobby;
  // The whole list of visible rooms, oldest first: after `onJoinedLobby` and after each change.
  Event<const std::vector<RoomInfo>&> onRoomListUpdate;
  // Followed at once by `onJoinedRoom`.
  Event<> onCreatedRoom;
  Event<> onJoinedRoom;
  Event<> onLeftRoom;
  // With the relay's reason. The client is then as it was before it asked.
  Event<const std::string&> onCreateRoomFailed;
  Event<const std::string&> onJoinRoomFailed;
  Event<const RoomMember&> onPlayerEnteredRoom;
  // `Members` and `MasterId` are up to date by then; `onMasterClientSwitched` follows if the master has left. True
  // when the member did not ask to leave: its connection ended, or the relay heard nothing from it for too long. Also
  // raised, always true, while this client leaves the room (see `LeaveRoom`), when `InRoom` is false already.
  Event<const RoomMember&, bool> onPlayerLeftRoom;
  // Just before `onPlayerLeftRoom`, for a member that the relay lost when it did not hear this client either, or had
  // stalled: the match counts for neither side.
  Event<> onMatchVoided;
  // "finished", "won", "lost" or "void" (relay::Verdict), or empty when the relay holds no verdict for that token.
  Event<const std::string&> onVerdict;
  Event<const RoomMember&> onMasterClientSwitched;
  // Any other request that the relay refused.
  Event<const std::string&> onErrorInfo;

 private:
  // One connection, from `Connect` to `onDisconnected`.
  class Session;

  ServerAddress m_server;
  std::shared_ptr<MainQueue> m_queue;
  std::shared_ptr<Session> m_session;
  std::string m_nickname;
  std::string m_relayRun;
  std::string m_relayToken;
  bool m_relayJudges = false;
  float m_keepAliveInBackground = 60;
  bool m_holding = false;
  std::map<std::pair<int, std::string>, CallHandler> m_handlers;
};

}  // namespace skewer
