/*
 * Checks each operation against the state of the current session, then moves that state on and
 * sends a request; the relay's answers come back through `Session`, which raises the events.
 * `m_session` is set from `Connect` until the connection ends, and the queries answer from it.
 * Handlers, nickname and the hold on messages belong to the client instead, so they carry over
 * from one connection to the next.
 */
#include "platform/multiplayer/multiplayer_client.h"

#include "base/log.h"
#include "base/main_queue.h"
#include "base/text.h"
#include "platform/multiplayer/session.h"

namespace skewer {

const char* NameOf(DisconnectCause cause) {
  switch (cause) {
    case DisconnectCause::CannotConnect:
      return "CannotConnect";
    case DisconnectCause::UntrustedServer:
      return "UntrustedServer";
    case DisconnectCause::ConnectionLost:
      return "ConnectionLost";
    case DisconnectCause::ServerTimeout:
      return "ServerTimeout";
    case DisconnectCause::BackgroundTimeout:
      return "BackgroundTimeout";
    case DisconnectCause::ByClient:
      break;
  }
  return "ByClient";
}

MultiplayerClient::MultiplayerClient(ServerAddress server, std::shared_ptr<MainQueue> queue)
    : m_server(std::move(server)), m_queue(std::move(queue)) {}

MultiplayerClient::~MultiplayerClient() = default;

// True means only that an attempt has begun; `onConnected` or `onDisconnected` tells how it went.
// A session that is still connecting makes this false too.
bool MultiplayerClient::Connect(const std::string& gameVersion) {
  if (m_session) return false;
  m_relayRun.clear();
  m_relayToken.clear();
  m_relayJudges = false;
  m_session = std::make_shared<Session>(*this);
  // Separate from the constructor because `Open` calls `weak_from_this`, which yields nothing
  // until `make_shared` has finished.
  m_session->Open(gameVersion);
  return true;
}

void MultiplayerClient::Disconnect() {
  if (!m_session) return;
  m_relayRun.clear();
  m_relayToken.clear();
  m_relayJudges = false;
  m_session.reset();
  // Posted, so no handler runs inside the caller. The session is already gone by then, so its own
  // `End` cannot report a second cause.
  m_queue->Post([self = Ref(this)] {
    if (self) self->onDisconnected.Raise(DisconnectCause::ByClient);
  });
}

bool MultiplayerClient::IsConnected() const { return m_session != nullptr; }
bool MultiplayerClient::IsReady() const { return m_session && m_session->state == Session::State::Ready; }
bool MultiplayerClient::InLobby() const { return m_session && m_session->inLobby; }
bool MultiplayerClient::InRoom() const { return m_session && m_session->state == Session::State::InRoom; }

// A UTF-8 character takes at most 4 bytes, so a quarter of the byte limit always fits: for a limit
// of 64 bytes, 16 characters. Zeros go after the cut and still use up places in it. The name is
// sent on entering a room, so a change made inside one shows only in the next.
void MultiplayerClient::SetNickname(std::string nickname) {
  // Cut to what the relay accepts however wide its characters are.
  std::u32string characters = DecodeUtf8(nickname).substr(0, kMemberNickname.most / 4);
  std::erase(characters, U'\0');
  m_nickname = EncodeUtf8(characters);
}

const std::string& MultiplayerClient::Nickname() const { return m_nickname; }

void MultiplayerClient::SetKeepAliveInBackground(float seconds) { m_keepAliveInBackground = seconds; }

void MultiplayerClient::SetInBackground(bool inBackground) {
  if (!m_session) return;
  const std::chrono::milliseconds span(static_cast<std::int64_t>(m_keepAliveInBackground * 1000));
  // 60 seconds become a span of 60000 ms; an empty optional on return to the foreground lifts the
  // limit.
  m_session->socket->ExpireAfter(inBackground ? std::optional(span) : std::nullopt);
}

bool MultiplayerClient::JoinLobby() {
  if (!IsReady()) return false;
  m_session->Request(relay::JoinLobby{});
  return true;
}

bool MultiplayerClient::CreateRoom(const RoomInfo& room) {
  if (!IsReady()) return false;
  // Set before the answer comes, so `IsReady` is false and a second create or join is turned down
  // until the relay has entered or refused this one.
  m_session->state = Session::State::Entering;
  m_session->Request(relay::CreateRoom{room, m_nickname});
  return true;
}

bool MultiplayerClient::JoinRoom(const std::string& name) {
  if (!IsReady()) return false;
  m_session->state = Session::State::Entering;
  m_session->Request(relay::JoinRoom{name, m_nickname});
  return true;
}

bool MultiplayerClient::LeaveRoom() {
  if (!InRoom()) return false;
  // The members stay until the relay answers, for one that it lost before it heard this client leave.
  m_session->state = Session::State::Leaving;
  m_session->quietMembers.clear();
  m_session->Request(relay::LeaveRoom{});
  return true;
}

bool MultiplayerClient::AskVerdict(const std::string& token) {
  if (!IsReady() || !m_relayJudges || token.size() != static_cast<std::size_t>(relay::kResumeToken.least)) return false;
  // The state stays `Ready`, so the game may ask to enter a room before the verdict arrives.
  m_session->Request(relay::AskVerdict{token});
  return true;
}

bool MultiplayerClient::SetRoomFlags(bool isOpen, bool isVisible) {
  if (!IsMasterClient()) return false;
  // Changed here without waiting for the relay; a `RoomFlags` message from it later overwrites
  // both values.
  m_session->room.isOpen = isOpen;
  m_session->room.isVisible = isVisible;
  m_session->Request(relay::RoomFlags{isOpen, isVisible});
  return true;
}

const RoomInfo* MultiplayerClient::CurrentRoom() const { return InRoom() ? &m_session->room : nullptr; }
int MultiplayerClient::LocalMemberId() const { return InRoom() ? m_session->localId : 0; }
// `front` is valid in a room: `RoomEntered` with no members is ignored, and `MemberLeft` never
// removes the local member.
int MultiplayerClient::MasterId() const { return InRoom() ? m_session->members.front().id : 0; }

bool MultiplayerClient::IsMemberQuiet(int memberId) const {
  return InRoom() && m_session->quietMembers.contains(memberId);
}

float MultiplayerClient::SecondsSinceRelayHeard() const {
  return m_session ? std::chrono::duration<float>(m_session->socket->SinceHeard()).count() : 0;
}

const std::vector<RoomMember>& MultiplayerClient::Members() const {
  // Static, so that the returned reference stays valid outside a room.
  static const std::vector<RoomMember> kNobody;
  return InRoom() ? m_session->members : kNobody;
}

void MultiplayerClient::SetCallHandler(int viewId, const std::string& name, CallHandler handler) {
  m_handlers[{viewId, name}] = std::move(handler);
}

bool MultiplayerClient::SendCall(int viewId, const std::string& name, CallTarget target, Json arguments) {
  if (!InRoom()) return false;
  // Receivers read the arguments as an array, so a call without any is sent as an empty one.
  if (arguments.IsNull()) arguments = Json::Array();
  // A master that calls the master reaches only itself, so nothing is sent. Alone in a room, a
  // call to the others neither sends nor runs anything, and still returns true.
  const bool onlyLocal = target == CallTarget::Master && IsMasterClient();
  // Sent first, so that calls which the local receiver makes arrive after this one.
  if (!onlyLocal && PlayerCount() > 1) {
    std::string message = relay::Encode(relay::Call{viewId, name, target, arguments});
    // The relay would hang up, and a member could bring that about with something that the master passes on.
    if (message.size() > kLargestRelayRequest) {
      log::Warning("The remote call {} is too large to send", name);
      return false;
    }
    m_session->socket->Send(std::move(message));
  }
  if (onlyLocal || target == CallTarget::All) {
    // The receiver may disconnect, which resets `m_session` while `RunCall` is still running on
    // it. This copy runs at once, even while messages are held.
    const std::shared_ptr<Session> alive = m_session;
    alive->RunCall({LocalMemberId(), viewId, name, std::move(arguments)});
  }
  return true;
}

void MultiplayerClient::HoldMessages() { m_holding = true; }

void MultiplayerClient::ReleaseMessages() {
  m_holding = false;
  // Handles the backlog before returning. A handler that holds again stops it at the next message.
  if (m_session) m_session->Drain();
}

}  // namespace skewer
