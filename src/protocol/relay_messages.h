#pragma once

#include <string>
#include <vector>

#include "protocol/rooms.h"

// What a client and the relay say to each other: one JSON object to a WebSocket message, with its name as "type".
namespace skewer::relay {

inline constexpr FieldRange kViewId{0, 1'000'000'000};
inline constexpr FieldRange kCallName{1, 64};

// Requests. `Hello` comes first. Each but `Call` gets one answer, in order: the one named here or `Refused`.

// Answered by `Welcome`.
struct Hello {
  static constexpr char kName[] = "Hello";
  std::string gameVersion;
  void Declare(Fields& f) { f.Text("gameVersion", gameVersion, {0, 64}); }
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
  void Declare(Fields& f) { f.Number("id", id, kMemberId); }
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
