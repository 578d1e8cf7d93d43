#pragma once

#include <string>

#include "base/json.h"
#include "protocol/fields.h"

namespace skewer {

inline constexpr FieldRange kRoomName{1, 64};
inline constexpr FieldRange kRoomSize{1, 16};
inline constexpr FieldRange kMemberId{1, 1'000'000'000};
inline constexpr FieldRange kMemberNickname{0, 128};

struct RoomMember {
  int id = 0;  // Counted from 1 in each room, and never given out again there.
  std::string nickname;

  void Declare(Fields& f) {
    f.Number("id", id, kMemberId);
    f.Text("nickname", nickname, kMemberNickname);
  }
};

struct RoomInfo {
  std::string name;
  int maxPlayers = 2;
  bool isOpen = true;     // Others may join.
  bool isVisible = true;  // The lobby lists it.
  // An object, which the lobby lists too. It comes from another player, so none of it can be trusted.
  Json properties;
  int playerCount = 0;

  void Declare(Fields& f) {
    f.Text("name", name, kRoomName);
    f.Number("maxPlayers", maxPlayers, kRoomSize);
    f.Flag("isOpen", isOpen);
    f.Flag("isVisible", isVisible);
    f.Object("properties", properties);
    f.Number("playerCount", playerCount, {0, kRoomSize.most});
  }
};

enum class CallTarget { All, Others, Master };

}  // namespace skewer
