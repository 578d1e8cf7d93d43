/*
 * Declares the rows of the mission, attendance, rank and level tables as plain structs that hold
 * data and run no logic. SKEWER_RECORD lists the fields of each row a second time, with empty
 * parentheses because none of these rows has a base record. A field added to a struct has to be
 * added to that list too if it is to be part of the record, and renaming one changes its key.
 * Numbers start at zero and strings empty until a row is filled.
 */
#pragma once

#include <string>

#include "base/record.h"
#include "data/game_types.h"

// Daily goals, and the steps of rank and level. Field names are the tables' keys.
namespace skewer {

// MT_DAILY is 0, so a MissionData that has not been filled counts as daily; MT_NONE has to be set
// explicitly.
enum EMISSION_TYPE : int { MT_DAILY, MT_NONE };

struct MissionData {
  int id = 0;
  std::string textcode_name;
  std::string textcode_explain;
  EMISSION_TYPE mission_type{};
  int mission_value = 0;  // The count that completes it.
  int reward_id = 0;      // A goods id.
  int reward_count = 0;

  SKEWER_RECORD(MissionData, (), id, textcode_name, textcode_explain, mission_type, mission_value, reward_id,
                reward_count);
};

struct AttendanceData {
  int day = 0;
  EATTENDANCE_TYPE attendance_type{};
  int reward_item_id = 0;  // A goods id.
  double reward_item_count = 0;

  SKEWER_RECORD(AttendanceData, (), day, attendance_type, reward_item_id, reward_item_count);
};

// Unlike LevelTable, whose field of the same name is a double, reward_target_amount holds whole
// numbers only.
struct RankTable {
  int rank = 0;
  std::string textcode_name;
  std::string textcode_explain;
  int rank_point_min = 0;
  int rank_point_max = 0;  // The points that fill this rank.
  std::string rating_type_limit_release;
  std::string icon_name;
  double reward_gold_amount = 0;
  double reward_bill_amount = 0;
  double reward_grume_amount = 0;
  int reward_box_target_id = 0;
  int reward_target_id = 0;
  int reward_target_amount = 0;

  SKEWER_RECORD(RankTable, (), rank, textcode_name, textcode_explain, rank_point_min, rank_point_max,
                rating_type_limit_release, icon_name, reward_gold_amount, reward_bill_amount, reward_grume_amount,
                reward_box_target_id, reward_target_id, reward_target_amount);
};

struct LevelTable {
  int level = 0;
  int level_point_min = 0;
  int level_point_max = 0;  // The points that fill this level.
  std::string rating_type_limit_release;
  std::string icon_name;
  double reward_gold_amount = 0;
  double reward_bill_amount = 0;
  double reward_grume_amount = 0;
  int reward_box_target_id = 0;
  int reward_target_id = 0;
  double reward_target_amount = 0;

  SKEWER_RECORD(LevelTable, (), level, level_point_min, level_point_max, rating_type_limit_release, icon_name,
                reward_gold_amount, reward_bill_amount, reward_grume_amount, reward_box_target_id, reward_target_id,
                reward_target_amount);
};

}  // namespace skewer
