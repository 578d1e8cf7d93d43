/*
 * Converts the match, mode, map and single-player statistics to and from their backend rows, and
 * sets what a new player starts with. Load fills a copy of the record through its column list and
 * assigns it at the end, so a row that throws halfway leaves the old statistics whole. The two
 * match modes share one set of functions and differ only in the table name and tag given to their
 * constructors. Rankings take their numbers from the match record, by column name.
 */
#include "player/records/game_records.h"

#include <algorithm>

#include "data/find_row.h"
#include "data/game_types.h"
#include "player/records/columns.h"

namespace skewer {
namespace {

void ListMatchColumns(Columns& columns, UserMatchData& match) {
  // The plain statistics are required: a row that lacks one of them is refused as a whole. The
  // amounts and the unfinished match may be missing.
  columns.Required("victory", match.victory);
  columns.Required("defeat", match.defeat);
  columns.Required("winStraightCount", match.winStraightCount);
  columns.Required("winStraightMax", match.winStraightMax);
  columns.Amount("getGold", match.getGold);
  columns.Required("maxCombo", match.maxCombo);
  columns.Required("maxScore", match.maxScore);
  columns.Optional("unfinishedMode", match.unfinishedMode, 0);
  columns.Optional("unfinishedMap", match.unfinishedMap, 0);
  columns.Amount("unfinishedFee", match.unfinishedFee);
  columns.Optional("unfinishedRelay", match.unfinishedRelay);
  columns.Optional("unfinishedTicket", match.unfinishedTicket);
  // 0 is the value from before a match's end, so a row without this column claims no result.
  columns.Optional("unfinishedEnding", match.unfinishedEnding, 0);
  columns.Optional("unfinishedScore", match.unfinishedScore, 0);
  columns.Optional("unfinishedCombo", match.unfinishedCombo, 0);
}

void ListModeColumns(Columns& columns, UserMatchModeData& mode) {
  columns.Amount("earnGold", mode.earnGold);
  // A row without the tag gets the one its class was built with, 2 for the agility record and 1
  // for the skill record. A stored tag is kept as it is.
  columns.Optional("gameMode", mode.gameMode, mode.ModeTag());
  columns.Optional("maxCombo", mode.maxCombo, 0);
  columns.Optional("victory", mode.victory, 0);
  columns.Optional("defeat", mode.defeat, 0);
}

void ListMapColumns(Columns& columns, UserMatchMapData& maps) {
  columns.List("MatchMapList", maps.MatchMapList, [](Columns& entry, UserMatchMapDetailData& map) {
    entry.Required("MapID", map.MapID);
    entry.Required("Point", map.Point);
  });
}

void ListGoldRushColumns(Columns& columns, UserGoldRushData& single) {
  columns.Amount("earnGold", single.earnGold);
  columns.Optional("gameMode", single.gameMode, GM_SINGLE);
  columns.Optional("maxCombo", single.maxCombo, 0);
  columns.Optional("maxStage", single.maxStage, 0);
}

// A stored double may lie beyond what the integer holds.
std::int64_t Truncate(double value) { return static_cast<std::int64_t>(std::clamp(value, -0x1p62, 0x1p62)); }

}  // namespace

void UserMatchData::Init() {
  *this = {};
  // Has to follow the assignment above, which replaces the whole record, the base class's fields
  // included, and so empties the name.
  tableName = "UserMatchData";
}

void UserMatchData::Load(const Json& rows) { ReadColumns(rows, *this, ListMatchColumns); }
BackendParam UserMatchData::GetParam() { return WriteColumns(*this, ListMatchColumns); }

std::optional<std::int64_t> UserMatchData::RankedValue(std::string_view column) const {
  // The fraction is cut toward zero, so 1234.9 is ranked as 1234. The clamp to 2^62 keeps the
  // conversion defined for any larger number.
  if (column == "maxScore") return Truncate(maxScore);
  if (column == "victory") return Truncate(victory);
  if (column == "maxCombo") return Truncate(maxCombo);
  return std::nullopt;
}

void UserMatchModeData::Init() {
  tableName = m_table;
  earnGold = 0;
  // Set again here because the constructor stores only the private tag and leaves gameMode at 0.
  gameMode = m_modeTag;
  maxCombo = victory = defeat = 0;
}

void UserMatchModeData::Load(const Json& rows) { ReadColumns(rows, *this, ListModeColumns); }
BackendParam UserMatchModeData::GetParam() { return WriteColumns(*this, ListModeColumns); }

void UserMatchMapData::Init() {
  tableName = "UserMatchMapData";
  // A new player has this one map open, with 0 points. With an empty list every map would count as
  // locked.
  MatchMapList = {{.MapID = kFirstMatchMapId}};
}

void UserMatchMapData::Load(const Json& rows) { ReadColumns(rows, *this, ListMapColumns); }
BackendParam UserMatchMapData::GetParam() { return WriteColumns(*this, ListMapColumns); }

UserMatchMapDetailData* UserMatchMapData::Find(int mapId) {
  return FindRow(MatchMapList, &UserMatchMapDetailData::MapID, mapId);
}

void UserGoldRushData::Init() {
  tableName = "UserGoldRushData";
  earnGold = 0;
  gameMode = GM_SINGLE;
  maxCombo = maxStage = 0;
}

void UserGoldRushData::Load(const Json& rows) { ReadColumns(rows, *this, ListGoldRushColumns); }
BackendParam UserGoldRushData::GetParam() { return WriteColumns(*this, ListGoldRushColumns); }

}  // namespace skewer
