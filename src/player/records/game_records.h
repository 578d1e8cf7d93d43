#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "player/records/back_end_data.h"

// What the player has achieved in each mode.
namespace skewer {

// The statistics over both match modes.
class UserMatchData final : public BackEndData {
 public:
  void Init() override;
  void Load(const Json& rows) override;
  BackendParam GetParam() override;

  // What the player sends to a ranking on that column; nothing for a column that is not ranked.
  std::optional<std::int64_t> RankedValue(std::string_view column) const;

  double victory = 0;
  double defeat = 0;
  double winStraightCount = 0;
  double winStraightMax = 0;
  double maxCombo = 0;
  double getGold = 0;
  double maxScore = 0;
  // A match that has begun and has no result yet: its mode, its map's id (0 when there is none) and the entrance fee
  // that is still to be paid. The next visit to the lobby counts it as lost.
  int unfinishedMode = 0;
  int unfinishedMap = 0;
  double unfinishedFee = 0;
  // Against another player, the run of the relay that held the room (MultiplayerClient::RelayRun). A relay that has
  // started again since has lost the room, and with it the match, for both sides alike.
  std::string unfinishedRelay;
  // The token of the relay connection that played it, by which the relay tells how it ended (relay::AskVerdict).
  std::string unfinishedTicket;
  // What this side's own scores said at the end, 2 + the result's `WinIdx` (0 before the end), with its score and best
  // combo: it counts if the relay says that both sides stayed to the end.
  int unfinishedEnding = 0;
  int unfinishedScore = 0;
  int unfinishedCombo = 0;

  SKEWER_RECORD(UserMatchData, (BackEndData), victory, defeat, winStraightCount, winStraightMax, maxCombo, getGold,
                maxScore, unfinishedMode, unfinishedMap, unfinishedFee, unfinishedRelay, unfinishedTicket,
                unfinishedEnding, unfinishedScore, unfinishedCombo);
};

// The statistics of one match mode.
class UserMatchModeData : public BackEndData {
 public:
  void Init() override;
  void Load(const Json& rows) override;
  BackendParam GetParam() override;

  // What `gameMode` starts as.
  int ModeTag() const { return m_modeTag; }

  double earnGold = 0;
  int gameMode = 0;
  int maxCombo = 0;
  int victory = 0;
  int defeat = 0;

  SKEWER_RECORD(UserMatchModeData, (BackEndData), earnGold, gameMode, maxCombo, victory, defeat);

 protected:
  UserMatchModeData(const char* table, int modeTag) : m_table(table), m_modeTag(modeTag) {}

 private:
  const char* m_table;
  int m_modeTag;
};

// The two stored tags are the reverse of GAME_MODE. Saved rows hold them that way, and nothing reads them.
class UserMatchAgilityData final : public UserMatchModeData {
 public:
  UserMatchAgilityData() : UserMatchModeData("UserMatchAgilityData", 2) {}
};

class UserMatchSkillData final : public UserMatchModeData {
 public:
  UserMatchSkillData() : UserMatchModeData("UserMatchSkillData", 1) {}
};

struct UserMatchMapDetailData {
  int MapID = 0;
  int Point = 0;

  SKEWER_RECORD(UserMatchMapDetailData, (), MapID, Point);
};

// The maps that are open to the player, with the points held on each.
class UserMatchMapData final : public BackEndData {
 public:
  void Init() override;
  void Load(const Json& rows) override;
  BackendParam GetParam() override;

  // Null while the map is locked. The pointer lasts until the list changes.
  UserMatchMapDetailData* Find(int mapId);

  std::vector<UserMatchMapDetailData> MatchMapList;

  SKEWER_RECORD(UserMatchMapData, (BackEndData), MatchMapList);
};

// The statistics of the single-player mode.
class UserGoldRushData final : public BackEndData {
 public:
  void Init() override;
  void Load(const Json& rows) override;
  BackendParam GetParam() override;

  double earnGold = 0;
  int gameMode = 0;
  int maxCombo = 0;
  int maxStage = 0;

  SKEWER_RECORD(UserGoldRushData, (BackEndData), earnGold, gameMode, maxCombo, maxStage);
};

}  // namespace skewer
