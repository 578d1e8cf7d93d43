/*
 * Links the names of saved tables and files to the keys of their localized titles, in one fixed
 * table that both functions search. The title lookup uses all of it and falls back to a general
 * key, while the test for a record leaves out the entries at the end. Names must match exactly,
 * including case.
 */
#include "player/records/record_titles.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "framework/language/localize.h"

namespace skewer {
namespace {

// The order matters at the end: the last two entries must stay the ones that are no records, so a
// new record goes above them. The size has to grow with it; a size too large would leave empty
// pairs at the end, and those would be cut off instead.
constexpr std::array<std::pair<std::string_view, std::string_view>, 21> kTitles{{
    {"UserInfoData", "record_user_info_data"},
    {"UserGoodsData", "record_user_goods_data"},
    {"UserStickData", "record_user_stick_data"},
    {"UserAccData", "record_user_acc_data"},
    {"UserGasData", "record_user_gas_data"},
    {"UserSkillData", "record_user_skill_data"},
    {"UserFoodData", "record_user_food_data"},
    {"UserEmojiData", "record_user_emoji_data"},
    {"UserMedalData", "record_user_medal_data"},
    {"UserMatchData", "record_user_match_data"},
    {"UserMatchAgilityData", "record_user_match_agility_data"},
    {"UserMatchSkillData", "record_user_match_skill_data"},
    {"UserGoldRushData", "record_user_gold_rush_data"},
    {"UserMatchMapData", "record_user_match_map_data"},
    {"UserStoreData", "record_user_store_data"},
    {"UserPackageData", "record_user_package_data"},
    {"UserRewardAdData", "record_user_reward_ad_data"},
    {"UserMissionData", "record_user_mission_data"},
    {"UserAttendanceData", "record_user_attendance_data"},
    {"preferences", "record_preferences"},
    {"commit.journal", "record_commit_journal"},
}};

}  // namespace

bool IsRecordTable(std::string_view tableName) {
  // The last two are files of the player's own that are no record.
  const auto records = std::span(kTitles).first(kTitles.size() - 2);
  // With 21 entries the search covers the first 19: "UserAttendanceData" is found, "preferences"
  // is not.
  return std::ranges::find(records, tableName, &std::pair<std::string_view, std::string_view>::first) != records.end();
}

std::string RecordTitle(std::string_view tableName) {
  const auto found = std::ranges::find(kTitles, tableName, &std::pair<std::string_view, std::string_view>::first);
  return Localize(found == kTitles.end() ? "record_other" : found->second);
}

}  // namespace skewer
