#include "server/relay/relay.h"

#include <algorithm>
#include <utility>

#include "protocol/secrets.h"

namespace skewer::server {
namespace {

// A newcomer is told of the newest rooms only: whoever is looking for an opponent has not been waiting for long.
constexpr std::size_t kLongestRoomList = 200;
// Up to this many watchers hear of each change at once.
constexpr std::size_t kSmallLobby = 64;
// What a client has not acknowledged yet is kept up to this size, for it to resume with. A client that pings, as
// ours do every second, never has half of this outstanding, even in a busy match.
constexpr std::size_t kLongestReplay = 256 << 10;
constexpr int kTokenBytes = 16;
// A client pings every second, so this is a link that has lost two of them or more: its room waits for it, and is
// told so, long before the relay gives up on it.
constexpr auto kQuiet = std::chrono::milliseconds(2500);
// Ticks come five times a second; a gap this long means that the relay itself stood still, as when its process was
// stopped, and heard nobody meanwhile.
constexpr auto kStall = std::chrono::seconds(5);
// A member lost this soon after a stall was lost because of it, as its client hung up on a relay that it did not hear.
constexpr auto kAfterStall = std::chrono::seconds(5);
// How long a verdict is kept for a client to ask, at most.
constexpr auto kKeepEnding = std::chrono::hours(1);

struct Denial {
  const char* reason;
};

template <typename Notice>
Relay::Message Share(Notice notice) {
  return std::make_shared<const std::string>(relay::Encode(std::move(notice)));
}

template <typename Reply>
Relay::Message ShareAnswer(Reply reply) {
  return std::make_shared<const std::string>(relay::EncodeAnswer(std::move(reply)));
}

}  // namespace

Relay::Relay(const Limits& limits)
    : m_limits(limits), m_run(RandomSecret(kTokenBytes)), m_addresses(limits.relayBytesPerAddress) {}

void Relay::Deliver(Peer& peer, const Message& message) {
  m_bytesSent += message->size();
  peer.Post(message);
}

template <typename Answered>
void Relay::Answer(Peer& peer, Answered message) {
  Deliver(peer, ShareAnswer(std::move(message)));
}

template <typename Peers>
void Relay::SendToAllBut(const Peer* except, const Peers& peers, const Message& message) {
  for (Peer* peer : peers) {
    if (peer != except) Deliver(*peer, message);
  }
}

void Relay::Peer::Post(Message message) {
  ++m_sent;
  m_unacknowledgedBytes += message->size();
  m_unacknowledged.push_back(message);
  while (m_unacknowledgedBytes > kLongestReplay) {
    m_unacknowledgedBytes -= m_unacknowledged.front()->size();
    m_unacknowledged.pop_front();
  }
  Send(std::move(message));
}

void Relay::Peer::Forget(std::int64_t received) {
  for (auto kept = static_cast<std::int64_t>(m_unacknowledged.size()); kept > 0 && m_sent - kept < received; --kept) {
    m_unacknowledgedBytes -= m_unacknowledged.front()->size();
    m_unacknowledged.pop_front();
  }
}

void Relay::NoteTime(Clock::time_point now) {
  m_now = now;
  if (m_lastTick && now - *m_lastTick > kStall) m_stalledAt = now;
}

bool Relay::Receive(Peer& peer, std::string_view text, Clock::time_point now) {
  using namespace relay;
  NoteTime(now);
  try {
    Decode<Call, Ping, Hello, Resume, JoinLobby, CreateRoom, JoinRoom, LeaveRoom, RoomFlags, AskVerdict>(
        Json::Parse(text, kDeepestRequest), [&]<typename Request>(Request request) {
          // A ping may come at any time.
          constexpr bool isPing = std::is_same_v<Request, Ping>;
          constexpr bool isFirst = std::is_same_v<Request, Hello> || std::is_same_v<Request, Resume>;
          if (!isPing && isFirst == (peer.m_lobby != nullptr)) throw JsonError("one Hello or Resume comes first");
          if constexpr (!isPing && !std::is_same_v<Request, Resume>) ++peer.m_received;
          peer.m_lastWasPing = isPing;
          try {
            On(peer, std::move(request));
          } catch (const Denial& refusal) {
            Answer(peer, Refused{Request::kName, refusal.reason});
          }
        });
    Heard(peer, now);
    return true;
  } catch (const JsonError&) {
    return false;
  }
}

void Relay::Remove(Peer& peer, Clock::time_point now) {
  NoteTime(now);
  if (!peer.m_lobby) return;
  m_byToken.erase(peer.m_token);
  if (peer.m_room) Leave(peer, true);
  Lobby& lobby = *std::exchange(peer.m_lobby, nullptr);
  lobby.watchers.erase(&peer);
  if (--lobby.peers == 0) m_lobbies.erase(m_lobbies.find(lobby.gameVersion));
}

void Relay::Tick(Clock::time_point now) {
  NoteTime(now);
  m_lastTick = now;
  m_addresses.Forget(now);
  while (!m_endingOrder.empty() && now - m_endingOrder.front().first > kKeepEnding) {
    const auto found = m_endings.find(m_endingOrder.front().second);
    if (found != m_endings.end() && found->second.at == m_endingOrder.front().first) m_endings.erase(found);
    m_endingOrder.pop_front();
  }
  for (auto& [version, lobby] : m_lobbies) {
    TellWatchers(lobby);
    // Only a room hears that one of its members has gone quiet.
    for (auto& [name, room] : lobby.rooms) {
      for (Peer* member : room.members) {
        if (!member->m_toldQuiet && now - member->m_heardAt >= kQuiet) {
          member->m_toldQuiet = true;
          TellQuiet(*member, true);
        }
      }
    }
  }
}

void Relay::Heard(Peer& peer, Clock::time_point now) {
  peer.m_heardAt = now;
  if (peer.m_room && std::exchange(peer.m_toldQuiet, false)) TellQuiet(peer, false);
}

void Relay::TellQuiet(const Peer& peer, bool quiet) {
  const Message message = Share(relay::MemberQuiet{peer.m_member.id, quiet});
  for (Peer* member : peer.m_room->members) {
    if (member != &peer && member->m_hearsQuiet) Deliver(*member, message);
  }
}

void Relay::On(Peer& peer, relay::Hello hello) {
  peer.m_lobby = &m_lobbies[hello.gameVersion];
  peer.m_lobby->gameVersion = std::move(hello.gameVersion);
  ++peer.m_lobby->peers;
  peer.m_hearsQuiet = hello.hearsQuiet;
  do peer.m_token = RandomSecret(kTokenBytes);
  while (!m_byToken.try_emplace(peer.m_token, &peer).second);
  Answer(peer, relay::Welcome{peer.m_token, m_run, true});
}

// The client may have lost its old connection without either side noticing yet: that one is then left without a
// lobby, so whatever comes from it, late, ends it. Its `Remove` does nothing.
void Relay::On(Peer& peer, relay::Resume resume) {
  const auto found = m_byToken.find(resume.token);
  if (found == m_byToken.end()) throw Denial{"no such client"};
  Peer& old = *found->second;
  const auto kept = static_cast<std::int64_t>(old.m_unacknowledged.size());
  if (resume.attempt <= old.m_attempt) throw Denial{"an older attempt"};
  if (resume.received > old.m_sent || resume.received < old.m_sent - kept) throw Denial{"too much has been missed"};
  old.Forget(resume.received);
  found->second = &peer;
  peer.m_lobby = std::exchange(old.m_lobby, nullptr);
  peer.m_room = std::exchange(old.m_room, nullptr);
  peer.m_member = old.m_member;
  peer.m_token = std::move(old.m_token);
  peer.m_attempt = resume.attempt;
  peer.m_received = old.m_received;
  peer.m_sent = old.m_sent;
  peer.m_unacknowledged = std::move(old.m_unacknowledged);
  peer.m_unacknowledgedBytes = std::exchange(old.m_unacknowledgedBytes, 0);
  peer.m_hearsQuiet = old.m_hearsQuiet;
  peer.m_toldQuiet = old.m_toldQuiet;
  if (peer.m_lobby->watchers.erase(&old) > 0) peer.m_lobby->watchers.insert(&peer);
  if (peer.m_room) std::ranges::replace(peer.m_room->members, &old, &peer);

  // What is sent again counts as sent for the client that asked, as much as the first time.
  const auto resend = [&](const Message& message) {
    m_bytesSent += message->size();
    peer.Send(message);
  };
  resend(ShareAnswer(relay::Resumed{peer.m_received}));
  for (const Message& message : peer.m_unacknowledged) resend(message);
}

void Relay::On(Peer& peer, relay::Ping ping) {
  peer.Forget(ping.received);
  peer.Send(Share(relay::Pong{peer.m_received}));
}

void Relay::On(Peer& peer, relay::JoinLobby) {
  if (peer.m_room) throw Denial{"in a room"};
  Lobby& lobby = *peer.m_lobby;
  lobby.watchers.insert(&peer);
  relay::LobbyJoined joined;
  const auto count = static_cast<std::ptrdiff_t>(std::min(lobby.listed.size(), kLongestRoomList));
  for (auto it = std::prev(lobby.listed.end(), count); it != lobby.listed.end(); ++it) {
    joined.rooms.push_back(it->second->info);
  }
  Answer(peer, std::move(joined));
}

void Relay::On(Peer& peer, relay::CreateRoom request) {
  if (peer.m_room) throw Denial{"in a room already"};
  if (!m_takesRooms) throw Denial{relay::kStopping};
  if (m_roomCount >= m_limits.rooms) throw Denial{"the server is full"};
  if (request.room.properties.Dump().size() > m_limits.roomPropertyBytes) throw Denial{"the properties are too large"};
  const auto [place, isNew] = peer.m_lobby->rooms.try_emplace(request.room.name);
  if (!isNew) throw Denial{"a room of that name exists"};
  ++m_roomCount;
  place->second = {.info = std::move(request.room), .serial = ++m_lastSerial};
  Enter(peer, place->second, std::move(request.nickname));
}

void Relay::On(Peer& peer, relay::JoinRoom request) {
  if (peer.m_room) throw Denial{"in a room already"};
  if (!m_takesRooms) throw Denial{relay::kStopping};
  const auto found = peer.m_lobby->rooms.find(request.name);
  if (found == peer.m_lobby->rooms.end()) throw Denial{"no such room"};
  Room& room = found->second;
  if (!room.info.isOpen) throw Denial{"the room is closed"};
  if (room.info.playerCount >= room.info.maxPlayers || room.lastMemberId == kMemberId.most) {
    throw Denial{"the room is full"};
  }
  Enter(peer, room, std::move(request.nickname));
}

void Relay::On(Peer& peer, relay::LeaveRoom) {
  if (!peer.m_room) throw Denial{"not in a room"};
  Leave(peer, false);
  Answer(peer, relay::RoomLeft{});
}

void Relay::On(Peer& peer, relay::RoomFlags flags) {
  if (!peer.m_room || peer.m_room->members.front() != &peer) throw Denial{"not the master of a room"};
  Room& room = *peer.m_room;
  room.info.isOpen = flags.isOpen;
  room.info.isVisible = flags.isVisible;
  SendToAllBut(&peer, room.members, Share(flags));
  Relist(*peer.m_lobby, room);
  Answer(peer, relay::Accepted{});
}

void Relay::On(Peer& peer, relay::Call call) {
  if (!peer.m_room) return;
  const Message message =
      Share(relay::Called{peer.m_member.id, call.view, std::move(call.name), std::move(call.arguments)});
  if (call.target == CallTarget::Master) {
    // That may be the sender, if it has become the master and does not know yet.
    Deliver(*peer.m_room->members.front(), message);
  } else {
    SendToAllBut(&peer, peer.m_room->members, message);
  }
}

void Relay::On(Peer& peer, relay::AskVerdict ask) {
  if (ask.token == peer.m_token) throw Denial{"that is this connection"};
  // Its client has given that connection up, though the relay has not noticed yet.
  if (const auto held = m_byToken.find(ask.token); held != m_byToken.end()) {
    Peer& old = *held->second;
    m_byToken.erase(held);
    if (old.m_room) Leave(old, true);
  }
  const auto found = m_endings.find(ask.token);
  if (found == m_endings.end()) throw Denial{"no such match"};
  const Ending& ending = found->second;
  const char* outcome = relay::kFinished;
  if (ending.kind == Ending::kVoid) outcome = relay::kVoid;
  if (ending.kind == Ending::kForfeit) outcome = ending.loserId == ending.memberId ? relay::kLost : relay::kWon;
  Answer(peer, relay::Verdict{outcome});
}

void Relay::Enter(Peer& peer, Room& room, std::string nickname) {
  peer.m_lobby->watchers.erase(&peer);
  peer.m_room = &room;
  peer.m_member = {++room.lastMemberId, std::move(nickname)};
  room.members.push_back(&peer);
  room.info.playerCount = static_cast<int>(room.members.size());
  SendToAllBut(&peer, room.members, Share(relay::MemberEntered{peer.m_member}));
  Relist(*peer.m_lobby, room);

  relay::RoomEntered entered{room.info};
  for (const Peer* member : room.members) entered.members.push_back(member->m_member);
  Answer(peer, std::move(entered));
  for (const Peer* member : room.members) {
    if (member->m_toldQuiet && peer.m_hearsQuiet) Deliver(peer, Share(relay::MemberQuiet{member->m_member.id, true}));
  }
}

void Relay::Leave(Peer& peer, bool lost) {
  Room& room = *std::exchange(peer.m_room, nullptr);
  bool voided = false;
  if (room.members.size() == 2 && !std::exchange(room.judged, true)) {
    const Peer& other = *(room.members.front() == &peer ? room.members.back() : room.members.front());
    voided = Judge(peer, other, lost) == Ending::kVoid;
  }
  peer.m_toldQuiet = false;
  std::erase(room.members, &peer);
  room.info.playerCount = static_cast<int>(room.members.size());
  SendToAllBut(nullptr, room.members, Share(relay::MemberLeft{peer.m_member.id, lost, voided}));
  if (room.members.empty()) room.info.isVisible = false;
  Relist(*peer.m_lobby, room);
  if (room.members.empty()) {
    peer.m_lobby->rooms.erase(peer.m_lobby->rooms.find(room.info.name));
    --m_roomCount;
  }
}

// Whoever asks to leave first has heard the end, or gives the match up. One that is lost forfeits only when the relay
// hears the other then, and so knows that it is the one that went: when neither is heard, the relay cannot tell who
// went first, nor can either side, and the match counts for neither.
Relay::Ending::Kind Relay::Judge(const Peer& leaving, const Peer& staying, bool lost) {
  Ending::Kind kind = Ending::kFinished;
  if (lost) {
    const bool stalled = m_stalledAt && m_now - *m_stalledAt <= kAfterStall;
    kind = stalled || m_now - staying.m_heardAt >= kQuiet ? Ending::kVoid : Ending::kForfeit;
  }
  for (const Peer* member : {&leaving, &staying}) {
    Keep(*member, {.kind = kind, .memberId = member->m_member.id, .loserId = leaving.m_member.id, .at = m_now});
  }
  return kind;
}

void Relay::Keep(const Peer& peer, Ending ending) {
  const std::size_t most = 2 * static_cast<std::size_t>(m_limits.rooms) + 1024;
  while (m_endingOrder.size() >= most) {
    const auto found = m_endings.find(m_endingOrder.front().second);
    if (found != m_endings.end() && found->second.at == m_endingOrder.front().first) m_endings.erase(found);
    m_endingOrder.pop_front();
  }
  m_endingOrder.emplace_back(ending.at, peer.m_token);
  m_endings[peer.m_token] = ending;
}

void Relay::Relist(Lobby& lobby, const Room& room) {
  RoomInfo* change = nullptr;
  if (room.info.isVisible) {
    lobby.listed[room.serial] = &room;
    change = &(lobby.untold[room.info.name] = room.info);
  } else if (lobby.listed.erase(room.serial) > 0) {
    change = &(lobby.untold[room.info.name] = {.name = room.info.name, .isOpen = false, .isVisible = false});
  }
  if (lobby.watchers.size() <= kSmallLobby || lobby.untold.size() >= kLongestRoomList) return TellWatchers(lobby);
  // The change is told later, with others, to every watcher; whoever made it pays as in a small lobby.
  if (change) m_bytesSent += relay::Encode(relay::RoomsChanged{{*change}}).size() * kSmallLobby;
}

void Relay::TellWatchers(Lobby& lobby) {
  relay::RoomsChanged changed;
  for (auto& [name, info] : std::exchange(lobby.untold, {})) changed.rooms.push_back(std::move(info));
  if (changed.rooms.empty() || lobby.watchers.empty()) return;
  SendToAllBut(nullptr, lobby.watchers, Share(std::move(changed)));
}

}  // namespace skewer::server
