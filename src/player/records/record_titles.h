#pragma once

#include <string>
#include <string_view>

namespace skewer {

// What a player calls the progress that a saved record holds, in the player's language: "your gold, bills and
// gems" for UserGoodsData. A table that it does not know is "some of your progress".
std::string RecordTitle(std::string_view tableName);
// Whether it is the table of one of the player's records.
bool IsRecordTable(std::string_view tableName);

}  // namespace skewer
