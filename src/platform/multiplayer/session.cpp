/*
 * Carries the relay's messages from the socket to the client's events. The socket's callbacks post
 * to the main queue, where each message joins `m_arrived` and `Drain` passes it to the matching
 * `On`, which updates the state before it raises events. A handler may disconnect or connect anew,
 * so `IsCurrent` is asked again between one event and the next. `Answers` counts the open requests
 * on the way, apart from the session, so that they can be closed after it has gone.
 */
#include "platform/multiplayer/session.h"

#include <algorithm>
#include <mutex>

#include "base/log.h"
#include "base/main_queue.h"
#include "platform/faults.h"

namespace skewer {
namespace {

DisconnectCause CauseOf(wire::RelaySocket::Ending ending) {
  using enum wire::RelaySocket::Ending;
  switch (ending) {
    case NeverConnected:
      return DisconnectCause::CannotConnect;
    case Untrusted:
      return DisconnectCause::UntrustedServer;
    case Silent:
      return DisconnectCause::ServerTimeout;
    case Expired:
      return DisconnectCause::BackgroundTimeout;
    case Closed:
      return DisconnectCause::ByClient;
    case Lost:
      break;
  }
  return DisconnectCause::ConnectionLost;
}

}  // namespace

// Closes each request that was opened on the main queue exactly once: by its answer, or by the connection's end.
class MultiplayerClient::Session::Answers {
 public:
  explicit Answers(std::shared_ptr<MainQueue> queue) : m_queue(std::move(queue)) {}

  void Expect() {
    const std::lock_guard lock(m_mutex);
    // After `End` nothing would close a new request, so none is opened.
    if (m_ended) return;
    ++m_open;
    m_queue->OpenRequest();
  }

  void Deliver(bool isAnswer, Action work) {
    const std::lock_guard lock(m_mutex);
    // An answer beyond those expected is posted as plain work, so the queue never closes more than
    // was opened: with one request open, the first answer takes `m_open` to 0 and a second goes
    // this way.
    if (!isAnswer || m_open == 0) return m_queue->Post(std::move(work));
    --m_open;
    m_queue->Answer(std::move(work));
  }

  void End(Action work) {
    const std::lock_guard lock(m_mutex);
    m_ended = true;
    // The ending is queued ahead of the empty answers, so it is already there when the open
    // requests are closed. With three open, one post and three answers follow each other under the
    // lock.
    m_queue->Post(std::move(work));
    for (; m_open > 0; --m_open) m_queue->Answer({});
  }

 private:
  const std::shared_ptr<MainQueue> m_queue;
  std::mutex m_mutex;
  int m_open = 0;
  bool m_ended = false;
};

MultiplayerClient::Session::Session(MultiplayerClient& client)
    : m_client(client), m_answers(std::make_shared<Answers>(client.m_queue)) {}

MultiplayerClient::Session::~Session() = default;

void MultiplayerClient::Session::Open(const std::string& gameVersion) {
  // Holds the answers strongly and the session weakly: once the session is gone its requests are
  // still closed, but the message is discarded.
  const auto onMessage = [weak = weak_from_this(), answers = m_answers](const std::string& text) {
    // Throwing here ends the connection, which is right for a server that does not speak JSON.
    Json message = Json::Parse(text);
    // Read in a statement of its own, as the lambda below moves the message away and the order in
    // which arguments are evaluated is not fixed.
    const bool isAnswer = relay::IsAnswer(message);
    answers->Deliver(isAnswer, [weak, message = std::move(message)] {
      if (const auto session = weak.lock()) {
        session->m_arrived.push_back(message);
        session->Drain();
      }
    });
  };
  const auto onEnd = [weak = weak_from_this(), answers = m_answers](auto ending, const std::string& reason) {
    log::Debug("The relay connection has ended: {} {}", NameOf(CauseOf(ending)), reason);
    answers->End([weak, ending] {
      if (const auto session = weak.lock()) session->End(CauseOf(ending));
    });
  };
  // Ahead of the socket, which may fail at once.
  m_answers->Expect();
  socket.emplace(m_client.m_server, wire::RelaySocket::Listener{onMessage, onEnd});
  socket->Send(relay::Encode(relay::Hello{gameVersion, true}));
}

void MultiplayerClient::Session::Request(std::string text) {
  // Counted before sending, as the answer may arrive on the socket's thread before `Send` has
  // returned.
  m_answers->Expect();
  socket->Send(std::move(text));
}

// Needs a non-empty `members`, which being in a room ensures. The master is whoever is first when
// the call is handled, and as messages are handled in order, that matches the moment of the call.
// A call without a handler is ignored.
void MultiplayerClient::Session::RunCall(const relay::Called& call) {
  const auto found = m_client.m_handlers.find({call.view, call.name});
  if (found == m_client.m_handlers.end()) return;
  found->second(call.arguments, {call.sender, call.sender == members.front().id, call.sender == localId});
}

void MultiplayerClient::Session::Drain() {
  using namespace relay;
  // A handler may drop the client's last reference to this session, and the loop still reads its
  // members afterwards.
  const auto alive = shared_from_this();
  while (IsCurrent() && !m_client.m_holding && !m_arrived.empty()) {
    const Json message = std::move(m_arrived.front());
    // Removed before it is handled, because a handler that calls `ReleaseMessages` enters `Drain`
    // again, which must go on with the next message and not repeat this one.
    m_arrived.pop_front();
    try {
      Decode<Called, Welcome, LobbyJoined, RoomsChanged, RoomEntered, RoomLeft, Verdict, Accepted, Refused, RoomFlags,
             MemberEntered, MemberLeft, MemberQuiet>(
          message, [this](auto decoded) { Guard(decoded.kName, [&] { On(std::move(decoded)); }); });
    } catch (const JsonError& error) {
      log::Warning("The relay sent something unknown: {}", error.what());
      // This session is then no longer current, so the loop stops and the rest of `m_arrived` is
      // never handled.
      End(DisconnectCause::ConnectionLost);
    }
  }
}

void MultiplayerClient::Session::End(DisconnectCause cause) {
  // After `Disconnect`, or a first ending, there is nothing left to report. The socket's ending
  // comes here without passing through `m_arrived`, which is how it gets past a hold.
  if (!IsCurrent()) return;
  m_client.m_relayRun.clear();
  m_client.m_relayToken.clear();
  m_client.m_relayJudges = false;
  // Reset before the event, so that a handler can call `Connect` at once; it would return false
  // while a session is set.
  m_client.m_session.reset();
  m_client.onDisconnected.Raise(cause);
}

void MultiplayerClient::Session::On(relay::Welcome welcome) {
  // State and token are in place before the events, so a handler can already join a lobby or a
  // room, or ask for a verdict.
  state = State::Ready;
  m_client.m_relayRun = std::move(welcome.run);
  m_client.m_relayToken = std::move(welcome.token);
  m_client.m_relayJudges = welcome.judges;
  m_client.onConnected.Raise();
  if (IsCurrent()) m_client.onConnectedToMaster.Raise();
}

void MultiplayerClient::Session::On(relay::LobbyJoined joined) {
  inLobby = true;
  m_listedRooms = std::move(joined.rooms);
  m_client.onJoinedLobby.Raise();
  if (IsCurrent()) m_client.onRoomListUpdate.Raise(m_listedRooms);
}

void MultiplayerClient::Session::On(relay::RoomsChanged changed) {
  // A visible room is replaced where it stands or added at the end, which keeps the list's order;
  // a hidden one is removed if listed and otherwise ignored.
  for (RoomInfo& info : changed.rooms) {
    const auto listed = std::ranges::find(m_listedRooms, info.name, &RoomInfo::name);
    if (listed == m_listedRooms.end()) {
      if (info.isVisible) m_listedRooms.push_back(std::move(info));
    } else if (info.isVisible) {
      *listed = std::move(info);
    } else {
      m_listedRooms.erase(listed);
    }
  }
  m_client.onRoomListUpdate.Raise(m_listedRooms);
}

void MultiplayerClient::Session::On(relay::RoomEntered entered) {
  if (entered.members.empty()) return;
  state = State::InRoom;
  room = std::move(entered.room);
  members = std::move(entered.members);
  quietMembers.clear();
  // The list is in order of entry, so the newcomer is last: with members 4, 7 and 9, this client
  // is 9 and the master 4. A list of one means that it created the room.
  localId = members.back().id;
  const bool created = members.size() == 1;
  if (std::exchange(inLobby, false)) m_client.onLeftLobby.Raise();
  if (created && IsCurrent()) m_client.onCreatedRoom.Raise();
  // The state is checked too, as a handler of the events above may have called `LeaveRoom`.
  if (state == State::InRoom && IsCurrent()) m_client.onJoinedRoom.Raise();
}

void MultiplayerClient::Session::On(relay::RoomLeft) {
  // Taken out of a room that it did not ask to leave, whatever the relay meant by it, nobody is left to play with or
  // to wait for: the connection ends, as it does when it is lost, and with it the match.
  if (state == State::InRoom || state == State::Entering) {
    log::Warning("The relay took this client out of its room unasked");
    return End(DisconnectCause::ConnectionLost);
  }
  if (state != State::Leaving) return;
  // Ready before `onLeftRoom`, so that its handler can enter another room.
  state = State::Ready;
  members.clear();
  quietMembers.clear();
  m_client.onLeftRoom.Raise();
  if (IsCurrent()) m_client.onConnectedToMaster.Raise();
}

void MultiplayerClient::Session::On(relay::Verdict verdict) {
  using namespace relay;
  const std::string& outcome = verdict.outcome;
  const bool known = outcome == kFinished || outcome == kWon || outcome == kLost || outcome == kVoid;
  m_client.onVerdict.Raise(known ? outcome : std::string());
}

void MultiplayerClient::Session::On(relay::Refused refused) {
  if (refused.request == relay::AskVerdict::kName) return m_client.onVerdict.Raise(std::string());
  const bool creating = refused.request == relay::CreateRoom::kName;
  // A refusal of anything but creating or joining leaves the state alone: a refused `JoinLobby`
  // raises `onErrorInfo` and the client stays ready.
  if (!creating && refused.request != relay::JoinRoom::kName) return m_client.onErrorInfo.Raise(refused.reason);
  state = State::Ready;
  members.clear();
  (creating ? m_client.onCreateRoomFailed : m_client.onJoinRoomFailed).Raise(refused.reason);
}

void MultiplayerClient::Session::On(relay::RoomFlags flags) {
  room.isOpen = flags.isOpen;
  room.isVisible = flags.isVisible;
}

void MultiplayerClient::Session::On(relay::MemberEntered entered) {
  // Someone who enters while this client is leaving is ignored.
  if (state != State::InRoom) return;
  members.push_back(entered.member);
  room.playerCount = static_cast<int>(members.size());
  m_client.onPlayerEnteredRoom.Raise(entered.member);
}

void MultiplayerClient::Session::On(relay::MemberLeft left) {
  const auto found = std::ranges::find(members, left.id, &RoomMember::id);
  if (found == members.end() || left.id == localId) return;
  // Copied, as `erase` invalidates `found`; whether it was the master must also be settled before
  // that.
  const RoomMember member = *found;
  const bool wasMaster = found == members.begin();
  members.erase(found);
  quietMembers.erase(left.id);
  room.playerCount = static_cast<int>(members.size());
  // The local member is never removed, so someone is left: when 4 leaves 4, 7 and 9, the master is
  // 7. It is copied because a handler that calls `ReleaseMessages` may let further messages change
  // `members`.
  const RoomMember master = members.front();
  if (left.voided) m_client.onMatchVoided.Raise();
  if (!IsCurrent()) return;
  // While this client leaves, a member that the relay lost before it heard this client leave still counts, as the
  // relay judged the match by that loss; one that asked to leave first changes nothing.
  if (state != State::Leaving || left.lost) m_client.onPlayerLeftRoom.Raise(member, left.lost);
  if (wasMaster && state == State::InRoom && IsCurrent()) m_client.onMasterClientSwitched.Raise(master);
}

void MultiplayerClient::Session::On(relay::MemberQuiet quiet) {
  // Only ids in `members` get in, so `quietMembers` stays a subset of it.
  if (state != State::InRoom || std::ranges::find(members, quiet.id, &RoomMember::id) == members.end()) return;
  if (quiet.quiet) {
    quietMembers.insert(quiet.id);
  } else {
    quietMembers.erase(quiet.id);
  }
}

void MultiplayerClient::Session::On(relay::Called call) {
  // Calls that arrive while this client is leaving are dropped.
  if (state == State::InRoom) RunCall(call);
}

}  // namespace skewer
