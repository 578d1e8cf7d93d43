/*
 * Draws the rules of a match, writes them into a room's properties and reads them back from a
 * room. Read starts from a complete Draw and replaces only the parts that pass its checks, so it
 * yields full rules whatever the room holds. ToRoomInfo and the readers must agree on both the
 * keys and the form of each value.
 */
#include "match/matchmaking/match_room.h"

#include <algorithm>
#include <numeric>

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "platform/random.h"
#include "protocol/rooms.h"

namespace skewer {
namespace {

constexpr int kAgilityFoodId = 40049;
constexpr int kSkillTargetCount = 5;

std::vector<int> DrawTargetFoods(GAME_MODE mode, const MatchMapData& map) {
  if (mode == GM_MATCH_AGILITY) return {kAgilityFoodId};
  if (mode != GM_MATCH_SKILL) return {};

  std::vector<int> ids(kSkillTargetCount);
  const auto foods = Game().DataManager().GetTargetRatingRandomItemDatas(map.item_rating, IT_FOOD, kSkillTargetCount);
  // Anything but a full set of five is discarded: if the tables offer three foods, the list
  // becomes five consecutive ids from the first food's id on.
  if (foods.size() == ids.size()) {
    std::ranges::transform(foods, ids.begin(), &ItemDataBase::id);
  } else {
    std::iota(ids.begin(), ids.end(), FirstItemId(IT_FOOD));
  }
  return ids;
}

// The number may also have been written as text.
bool Holds(const RoomInfo& room, const char* key, int number) {
  // Text is compared as it stands and other values by their JSON dump, so 2 and "2" both match the
  // number 2. A missing key matches nothing.
  const Json* value = room.properties.Find(key);
  return value && (value->IsString() ? value->AsString() : value->Dump()) == std::to_string(number);
}

// Both bounds are allowed. Callers narrow the value to int only after this check.
bool IsIntegerWithin(const Json* value, int least, int most) {
  return value && value->IsInteger() && value->AsInteger() >= least && value->AsInteger() <= most;
}

// Each food once, and no more than the HUD has slots for.
std::vector<int> ReadTargetFoods(const Json* list) {
  std::vector<int> ids;
  if (!list || !list->IsArray()) return ids;
  for (const Json& element : list->AsArray()) {
    // The range only guards the cast that follows; the table lookup decides whether the id is a
    // food.
    if (!IsIntegerWithin(&element, FirstItemId(IT_FOOD), FirstItemId(IT_FOOD) + kItemIdBlockSize)) continue;
    const FoodItemData* food = Game().DataManager().GetFoodData(static_cast<int>(element.AsInteger()));
    if (food && food->is_display && !std::ranges::count(ids, food->id)) ids.push_back(food->id);
    if (ids.size() == kSkillTargetCount) break;
  }
  return ids;
}

}  // namespace

MatchRoom MatchRoom::Draw(GAME_MODE mode, const MatchMapData& map) {
  return {mode, map.id, Random::Range(map.throwpattern_level_min, map.throwpattern_level_max),
          DrawTargetFoods(mode, map)};
}

bool MatchRoom::IsFor(const RoomInfo& room, GAME_MODE mode, const MatchMapData& map) {
  return Holds(room, KEY_MODE, mode) && Holds(room, KEY_MATCH_MAP_ID, map.id);
}

MatchRoom MatchRoom::Read(const RoomInfo& room, GAME_MODE mode, const MatchMapData& map) {
  MatchRoom rules = Draw(mode, map);
  const Json* level = room.properties.Find(KEY_MATCH_THROW_LEVEL);
  if (IsIntegerWithin(level, map.throwpattern_level_min, map.throwpattern_level_max)) {
    rules.throwLevel = static_cast<int>(level->AsInteger());
  }
  // One usable food is enough to replace the drawn list, so five entries with two good ones give
  // two targets. With none, the drawn foods stay.
  if (auto foods = ReadTargetFoods(room.properties.Find(KEY_MATCH_FOOD_ARR)); !foods.empty()) {
    rules.targetFoods = std::move(foods);
  }
  return rules;
}

RoomInfo MatchRoom::ToRoomInfo() const {
  RoomInfo room;
  room.name =
      (mode == GM_MATCH_SKILL ? "GM_MATCH_SKILL" : "GM_MATCH_AGILITY") + std::to_string(Random::Range(1000, 9999));
  room.maxPlayers = Game().MAX_PLAYER;
  room.properties.Set(KEY_MODE, static_cast<int>(mode));
  room.properties.Set(KEY_MATCH_FOOD_ARR, Json::Array(targetFoods.begin(), targetFoods.end()));
  room.properties.Set(KEY_MATCH_THROW_LEVEL, throwLevel);
  room.properties.Set(KEY_MATCH_MAP_ID, mapId);
  return room;
}

}  // namespace skewer
