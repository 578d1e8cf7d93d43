#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/record.h"

namespace skewer {

// What one side of a match shows of itself to the other. It travels as JSON with these keys, in this order.
struct PlayerInGameData {
  // The local player, as equipped now for the game's current mode.
  static PlayerInGameData OfLocalPlayer();
  // A random bot that suits the chosen map; none where the tables lack a bot or something for it to use.
  static std::optional<PlayerInGameData> OfBot();
  // None for text that is no such record. Whatever it names that the tables lack is replaced or left out.
  static std::optional<PlayerInGameData> FromPeer(std::string_view json);

  std::string ToText() const;

  std::string nickName;
  int stickId = 0;
  int stickLevel = 0;
  int accId = 0;
  int accLevel = 0;
  int gasId = 0;
  int gasLevel = 0;
  int level = 0;
  int rank = 0;
  // For the versus card, the result card and the winner's card. There are always three, with 0 for an empty slot.
  std::vector<int> emojiList;
  // The skill match's slots, with 0 for an empty one.
  std::vector<int> skillList;
  int IconId = 0;  // A food's id.
  int Score = 0;
  int Count = 0;
  int Combo = 0;
  int BestCombo = 0;
  // The room's target foods, until the result replaces them with those that this side caught.
  std::vector<int> matchfoodsList;

  SKEWER_RECORD(PlayerInGameData, (), nickName, stickId, stickLevel, accId, accLevel, gasId, gasLevel, level, rank,
                emojiList, skillList, IconId, Score, Count, Combo, BestCombo, matchfoodsList);
};

}  // namespace skewer
