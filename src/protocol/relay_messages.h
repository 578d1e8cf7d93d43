#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/rooms.h"

// What a client and the relay say to each other: one JSON object to a WebSocket message, with its name as "type".
namespace skewer::relay {

inline constexpr FieldRange kViewId{0, 1'000'000'000};
inline constexpr FieldRange kCallName{1, 64};
// Messages that either side has taken from the other, over all the connections of one client.
inline constexpr FieldRange kMessageCount{0, std::int64_t{1} << 52};
inline constexpr FieldRange kResumeToken{32, 32};
// Why a relay that is stopping refuses a new room, and a place in one.
inline constexpr char kStopping[] = "the server is stopping";

// Requests. `Hello` or `Resume` comes first. Each but `Call` and `Ping` gets one answer, in order: the one named here
// or `Refused`. Both sides count the messages that they take from the other, leaving out `Resume`, `Ping`, `Resumed`
// and `Pong`.

// Answered by `Welcome`.
struct Hello {
  static constexpr char kName[] = "Hello";
  std::string gameVersion;
  // The client understands `MemberQuiet`, which the relay sends to no other.
  bool hearsQuiet = false;
  void Declare(Fields& f) {
    f.Text("gameVersion", gameVersion, {0, 64});
    f.OptionalFlag("hearsQuiet", hearsQuiet);
  }
};

// On a new connection, in place of `Hello`: carries on as the client that `Welcome` gave the token to, which is then
// no longer heard on its old connection. Answered by `Resumed`, and then by what the relay had sent after the first
// `received` messages. Each try has a higher `attempt` than the last.
struct Resume {
  static constexpr char kName[] = "Resume";
  std::string token;
  std::int64_t received = 0;
  int attempt = 0;
  void Declare(Fields& f) {
    f.Text("token", token, kResumeToken);
    f.Number("received", received, kMessageCount);
    f.Number("attempt", attempt, {1, 1'000'000'000});
  }
};

// At any time; answered by `Pong`. The relay may forget what it sent within the first `received` messages.
struct Ping {
  static constexpr char kName[] = "Ping";
  std::int64_t received = 0;
  void Declare(Fields& f) { f.Number("received", received, kMessageCount); }
};

// Answered by `LobbyJoined`.
struct JoinLobby {
  static constexpr char kName[] = "JoinLobby";
};

// Answered by `RoomEntered`.
struct CreateRoom {
  static constexpr char kName[] = "CreateRoom";
  RoomInfo room;
  std::string nickname;
  void Declare(Fields& f) {
    f.Record("room", room);
    f.Text("nickname", nickname, kMemberNickname);
  }
};

// Answered by `RoomEntered`.
struct JoinRoom {
  static constexpr char kName[] = "JoinRoom";
  std::string name;
  std::string nickname;
  void Declare(Fields& f) {
    f.Text("name", name, kRoomName);
    f.Text("nickname", nickname, kMemberNickname);
  }
};

// Answered by `RoomLeft`.
struct LeaveRoom {
  static constexpr char kName[] = "LeaveRoom";
};

// Answered by `Accepted`. The other members get it as a notice.
struct RoomFlags {
  static constexpr char kName[] = "RoomFlags";
  bool isOpen = false;
  bool isVisible = false;
  void Declare(Fields& f) {
    f.Flag("isOpen", isOpen);
    f.Flag("isVisible", isVisible);
  }
};

// How the match in the last room of the client that `Welcome` gave the token to has ended, asked by a client that lost
// that connection. Answered by `Verdict`, or refused when the relay holds nothing for that token. A client that is
// still held in its room by that token is let go, as though its connection had ended.
struct AskVerdict {
  static constexpr char kName[] = "AskVerdict";
  std::string token;
  void Declare(Fields& f) { f.Text("token", token, kResumeToken); }
};

// A client runs its own copy of a call to all, so the relay treats `All` like `Others`.
struct Call {
  static constexpr char kName[] = "Call";
  int view = 0;
  std::string name;
  CallTarget target{};
  Json arguments;
  void Declare(Fields& f) {
    f.Number("view", view, kViewId);
    f.Text("name", name, kCallName);
    f.Number("target", target, {0, 2});
    f.Array("arguments", arguments);
  }
};

// Answers. They carry "answer": true.

struct Welcome {
  static constexpr char kName[] = "Welcome";
  // For `Resume`, and for nothing else.
  std::string token;
  // Made at random when the relay starts. A client that finds another one after losing its connection knows that the
  // rooms of before are gone with the relay that held them.
  std::string run;
  // It answers `AskVerdict`, which an older relay would take for a broken client.
  bool judges = false;
  void Declare(Fields& f) {
    f.Text("token", token, kResumeToken);
    f.OptionalText("run", run, kResumeToken);
    f.OptionalFlag("judges", judges);
  }
};

// The client sends again what it had sent after the first `received` messages.
struct Resumed {
  static constexpr char kName[] = "Resumed";
  std::int64_t received = 0;
  void Declare(Fields& f) { f.Number("received", received, kMessageCount); }
};

// The client may forget what it sent within the first `received` messages.
struct Pong {
  static constexpr char kName[] = "Pong";
  std::int64_t received = 0;
  void Declare(Fields& f) { f.Number("received", received, kMessageCount); }
};

struct LobbyJoined {
  static constexpr char kName[] = "LobbyJoined";
  std::vector<RoomInfo> rooms;
  void Declare(Fields& f) { f.Records("rooms", rooms); }
};

// The members are in the order they entered: the first is the master, and the last is the receiver.
struct RoomEntered {
  static constexpr char kName[] = "RoomEntered";
  RoomInfo room;
  std::vector<RoomMember> members;
  void Declare(Fields& f) {
    f.Record("room", room);
    f.Records("members", members);
  }
};

struct RoomLeft {
  static constexpr char kName[] = "RoomLeft";
};

// Set when the first member left a room of two: "finished" when it asked to, so that each side judges the match by its
// own scores; when the relay lost it while it still heard the other, "lost" for it and "won" for the other; "void" for
// both when it lost it while the other was quiet too, or while the relay itself had stalled.
struct Verdict {
  static constexpr char kName[] = "Verdict";
  std::string outcome;
  void Declare(Fields& f) { f.Text("outcome", outcome, {1, 16}); }
};
inline constexpr char kFinished[] = "finished";
inline constexpr char kWon[] = "won";
inline constexpr char kLost[] = "lost";
inline constexpr char kVoid[] = "void";

struct Accepted {
  static constexpr char kName[] = "Accepted";
};

struct Refused {
  static constexpr char kName[] = "Refused";
  std::string request;
  std::string reason;
  void Declare(Fields& f) {
    f.Text("request", request, {1, 64});
    f.Text("reason", reason, {0, 256});
  }
};

// Notices.

// Each room replaces the listed one of its name. One that is not visible, as when it has ended, leaves the list.
struct RoomsChanged {
  static constexpr char kName[] = "RoomsChanged";
  std::vector<RoomInfo> rooms;
  void Declare(Fields& f) { f.Records("rooms", rooms); }
};

struct MemberEntered {
  static constexpr char kName[] = "MemberEntered";
  RoomMember member;
  void Declare(Fields& f) { f.Record("member", member); }
};

struct MemberLeft {
  static constexpr char kName[] = "MemberLeft";
  int id = 0;
  // Its connection ended, where it did not ask to leave.
  bool lost = false;
  // Lost while the receiver was quiet too, or while the relay had stalled: the match counts for neither side (its
  // `Verdict` is "void"), where otherwise the one lost forfeits.
  bool voided = false;
  void Declare(Fields& f) {
    f.Number("id", id, kMemberId);
    f.Flag("lost", lost);
    f.OptionalFlag("void", voided);
  }
};

// A member of the receiver's room that the relay has not heard for a while, though it pings every second, or one
// that it hears again. Sent only to clients whose `Hello` asked for it.
struct MemberQuiet {
  static constexpr char kName[] = "MemberQuiet";
  int id = 0;
  bool quiet = false;
  void Declare(Fields& f) {
    f.Number("id", id, kMemberId);
    f.Flag("quiet", quiet);
  }
};

struct Called {
  static constexpr char kName[] = "Called";
  int sender = 0;
  int view = 0;
  std::string name;
  Json arguments;
  void Declare(Fields& f) {
    f.Number("sender", sender, kMemberId);
    f.Number("view", view, kViewId);
    f.Text("name", name, kCallName);
    f.Array("arguments", arguments);
  }
};

template <typename Message>
std::string Encode(Message message) {
  return Fields::Write(std::move(message)).Set("type", Message::kName).Dump();
}

template <typename Message>
std::string EncodeAnswer(Message message) {
  return Fields::Write(std::move(message)).Set("type", Message::kName).Set("answer", true).Dump();
}

inline bool IsAnswer(const Json& message) { return message.Find("answer") != nullptr; }

// Hands the message to `handle` as the one of `Messages` that it is. Throws JsonError if it is none or is malformed.
template <typename... Messages, typename Handle>
void Decode(const Json& message, Handle&& handle) {
  const std::string& type = message.At("type").AsString();
  if (!((type == Messages::kName && (handle(Fields::Read<Messages>(message)), true)) || ...)) {
    throw JsonError("unknown message");
  }
}

}  // namespace skewer::relay
