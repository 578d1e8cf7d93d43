#pragma once

#include "data/tables/item_tables.h"

// What tunes the play itself. Field names are the tables' keys.
namespace skewer {

enum THROWER_TYPE : int { TT_NORMAL, TT_TEAM_NORMAL, TT_TEAM_DELAY, TT_NONE };

// Row i is food level i: how often each rating is thrown, from RT_NORMAL to RT_LEGEND, in percent.
struct FoodStageTableData {
  int FoodRank1 = 0;
  int FoodRank2 = 0;
  int FoodRank3 = 0;
  int FoodRank4 = 0;
  int Unique = 0;
  int total = 0;

  SKEWER_RECORD(FoodStageTableData, (), FoodRank1, FoodRank2, FoodRank3, FoodRank4, Unique, total);
};

// One throw level. The single mode counts its levels from 0 and a match from 1.
struct ThrowTableData {
  Vec2 Gravity{0};
  float PowerMin = 0;
  float PowerMax = 0;
  float AngleMin = 0;
  float AngleMax = 0;
  int PerCount = 0;  // The steps in which a launcher samples a flight.

  SKEWER_RECORD(ThrowTableData, (), Gravity, PowerMin, PowerMax, AngleMin, AngleMax, PerCount);
};

struct ThrowPatternTableData {
  int Level = 0;
  int limit_throw_idx = 0;
  THROWER_TYPE limit_throw_type{};

  SKEWER_RECORD(ThrowPatternTableData, (), Level, limit_throw_idx, limit_throw_type);
};

// Its rating picks the target foods and the bot, and its icon is the stage's background.
struct MatchMapData : ItemDataBase {
  double entrance_fee = 0;
  double victory_reward_gold = 0;
  double unlock_grume_point = 0;
  double victory_reward_grume_point = 0;
  double defeat_reward_grume_point = 0;  // Negative for a loss of points.
  double trophy_need_grume_point = 0;    // The map points that win its medal, and also the price of unlocking it.
  int trophy_target_id = 0;
  double reward_gold = 0;  // The prize that comes with the medal.
  std::string sign_open_sprite_name;
  int throwpattern_level_min = 0;
  int throwpattern_level_max = 0;  // Excluded.

  SKEWER_RECORD(MatchMapData, (ItemDataBase), entrance_fee, victory_reward_gold, unlock_grume_point,
                victory_reward_grume_point, defeat_reward_grume_point, trophy_need_grume_point, trophy_target_id,
                reward_gold, sign_open_sprite_name, throwpattern_level_min, throwpattern_level_max);
};

struct BotTableData {
  int id = 0;
  std::string nickname;
  ERATING_TYPE bot_rating{};
  int level_min = 0;
  int level_max = 0;
  ERATING_TYPE stick_rating_min{};  // Also the range of its profile icon.
  ERATING_TYPE stick_rating_max{};
  ERATING_TYPE acc_rating_min{};  // Also the range of its gas item.
  ERATING_TYPE acc_rating_max{};
  ERATING_TYPE gas{};

  SKEWER_RECORD(BotTableData, (), id, nickname, bot_rating, level_min, level_max, stick_rating_min, stick_rating_max,
                acc_rating_min, acc_rating_max, gas);
};

}  // namespace skewer
