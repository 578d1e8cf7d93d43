#pragma once

#include <string>
#include <vector>

#include "data/game_types.h"

namespace skewer {

struct MatchMapData;
struct RoomInfo;

// The rules of one match, which its room carries as properties.
struct MatchRoom {
  // Peers rely on these keys, although the last two do not say what they hold.
  static constexpr char KEY_MODE[] = "MODE_TYPE";
  static constexpr char KEY_MATCH_FOOD_ARR[] = "MATCH_FOOD";
  static constexpr char KEY_MATCH_THROW_LEVEL[] = "MAP_NAME";
  static constexpr char KEY_MATCH_MAP_ID[] = "HAND_ITEM_IDX";

  // With random target foods and a random throw level of that map.
  static MatchRoom Draw(GAME_MODE mode, const MatchMapData& map);
  static bool IsFor(const RoomInfo& room, GAME_MODE mode, const MatchMapData& map);
  // Another player wrote the room's properties: one that is missing or makes no sense is drawn afresh.
  static MatchRoom Read(const RoomInfo& room, GAME_MODE mode, const MatchMapData& map);

  // An open room for two, under a random name.
  RoomInfo ToRoomInfo() const;

  GAME_MODE mode = GM_SINGLE;
  int mapId = 0;
  int throwLevel = 0;
  std::vector<int> targetFoods;
};

}  // namespace skewer
