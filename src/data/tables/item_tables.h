#pragma once

#include <string>
#include <vector>

#include "base/math.h"
#include "base/record.h"
#include "data/game_types.h"

// What a player can own, and what each level of it is worth. Field names are the tables' keys.
namespace skewer {

enum ESKILL_TARGET_TYPE : int { STT_ME, STT_OTHER, STT_BOTH };
enum ESKILL_EFFECT_TYPE : int { SET_ONCE, SET_COUNT, SET_GAME_END };

enum ESKILL_TYPE : int {
  ST_INCREASE_RUNNINGTIME,
  ST_REDUCE_RUNNINGTIME,
  ST_REVERSE_CAMERA,
  ST_ADDTIVE_SCORE,
  ST_MUTIPLY_SCORE,
  ST_DIVIDE_SCORE,
  ST_NEXT_FOOD_BIG,
  ST_NEXT_FOOD_SMALL,
  ST_NEXT_FOOD_HIDE,
  ST_OTHER_PLAYER_SPEED_3,
  ST_OTHER_PLAYER_SPEED_5,
  ST_OTHER_PLAYER_SPEED_7,
  ST_OTHER_PLAYER_SPEED_9,
  ST_OTHER_PLAYER_BLIND_SCREEN,
  ST_FAKE_SKIN_MEAT,
  ST_FAKE_SKIN_VEGI,
  ST_FAKE_SKIN_SEA,
  ST_FAKE_SKIN_ETC,
  ST_FAKE_SKIN_BOMB,
  ST_OTHER_PLAYER_SKILL_BLOCK,
  ST_SKILL_TURN_OFF_BY_OTHER_PLAYER_AND_ONCE_OTHER_PLAYER_SKILL_BLOCK,
  ST_SKILL_COOLTIME_REDUCE,
};

// What every item has; by itself the row of an emoji, an icon or a medal.
struct ItemDataBase {
  int id = 0;
  std::string textcode_name;
  std::string textcode_explain;
  ERATING_TYPE item_rating{};
  EITEM_TYPE item_type{};
  std::string icon_name;
  bool is_deffalut = false;  // Given to a new player.
  bool is_pay = false;       // Boxes only give more cards of it to those who own it.

  SKEWER_RECORD(ItemDataBase, (), id, textcode_name, textcode_explain, item_rating, item_type, icon_name, is_deffalut,
                is_pay);
};

struct FoodItemData : ItemDataBase {
  double score = 0;
  double defense = 0;  // How far off centre a stick still catches it, in percent, before the stick's own accuracy.
  std::string prefab_name;
  std::string prefab_sprite_name;
  std::string dance_skin_name;
  bool is_display = false;  // Listed on screens, and open to random picks.
  CHARACTER_TYPE food_type{};
  EFOOD_KIND_TYPE kind_type{};
  FOOD_SHAPE_TYPE food_shape_type{};
  std::string hit_particle_name;
  std::vector<std::string> rigel_skin_names;
  Vec2 rigel_scale{0};
  float collider_radius = 0;
  Vec2 collider_offset{0};
  Vec2 collider_size{0};
  Color face_base_color;
  Color face_base_light_color;
  Color face_shadow_color;

  SKEWER_RECORD(FoodItemData, (ItemDataBase), score, defense, prefab_name, prefab_sprite_name, dance_skin_name,
                is_display, food_type, kind_type, food_shape_type, hit_particle_name, rigel_skin_names, rigel_scale,
                collider_radius, collider_offset, collider_size, face_base_color, face_base_light_color,
                face_shadow_color);
};

struct StickItemData : ItemDataBase {
  std::string prefab_sprite_name;

  SKEWER_RECORD(StickItemData, (ItemDataBase), prefab_sprite_name);
};

struct AccItemData : ItemDataBase {
  std::string prefab_sprite_name;
  int item_price = 0;

  SKEWER_RECORD(AccItemData, (ItemDataBase), prefab_sprite_name, item_price);
};

struct GasItemData : ItemDataBase {
  std::string prefab_sprite_name;
  Color icon_color;
  Color prefab_particle_color_min;
  Color prefab_particle_color_max;

  SKEWER_RECORD(GasItemData, (ItemDataBase), prefab_sprite_name, icon_color, prefab_particle_color_min,
                prefab_particle_color_max);
};

struct SkillItemData : ItemDataBase {
  ESKILL_TARGET_TYPE skill_target{};
  ESKILL_TYPE skill_type{};
  ESKILL_EFFECT_TYPE skill_effect_type{};
  float effect_amount = 0;  // Seconds, a factor or a fraction, by the skill's type.
  int effect_count = 0;     // How many of the opponent's skills a block stops.
  std::string icon_frame_name;
  std::string icon_on_fram_name;
  std::string icon_equip_name;

  SKEWER_RECORD(SkillItemData, (ItemDataBase), skill_target, skill_type, skill_effect_type, effect_amount, effect_count,
                icon_frame_name, icon_on_fram_name, icon_equip_name);
};

struct GoodsItemData : ItemDataBase {
  std::string icon_package_name;
  EGOODS_TPYE goods_type{};

  SKEWER_RECORD(GoodsItemData, (ItemDataBase), icon_package_name, goods_type);
};

// An item at one level, and the price of the next.
struct LevelPerBase {
  int idx = 0;
  int target_id = 0;
  int target_level = 0;
  double skill_cooltime_length = 0;  // A skill's cool time; for equipment, the seconds it takes off every skill's.
  int need_card_amount = 0;
  int need_gold_amount = 0;
  int need_grumePoint_amount = 0;

  SKEWER_RECORD(LevelPerBase, (), idx, target_id, target_level, skill_cooltime_length, need_card_amount,
                need_gold_amount, need_grumePoint_amount);
};

// In these rows a max_ field is the full scale of that strength's gauge.
struct StickLevelPerData : LevelPerBase {
  double accuracy = 0;
  double speed = 0;
  double max_accuracy = 0;
  double max_speed = 0;

  SKEWER_RECORD(StickLevelPerData, (LevelPerBase), accuracy, speed, max_accuracy, max_speed);
};

struct AccLevelPerData : LevelPerBase {
  double bonus_combo = 0;  // Both in percent.
  double bonus_score = 0;
  double max_bonus_combo = 0;
  double max_bonus_score = 0;

  SKEWER_RECORD(AccLevelPerData, (LevelPerBase), bonus_combo, bonus_score, max_bonus_combo, max_bonus_score);
};

struct GasLevelPerData : LevelPerBase {
  double bonus_AmorParty = 0;  // Seconds added to the fever mode.
  double bonus_X5Time = 0;     // Seconds added to the multiple event.
  double max_bonus_AmorParty = 0;
  double max_bonus_X5Time = 0;

  SKEWER_RECORD(GasLevelPerData, (LevelPerBase), bonus_AmorParty, bonus_X5Time, max_bonus_AmorParty, max_bonus_X5Time);
};

struct SkillLevelPerData : LevelPerBase {
  double bonus_combo = 0;
  double bonus_score = 0;
  double max_skill_cooltime_length = 0;

  SKEWER_RECORD(SkillLevelPerData, (LevelPerBase), bonus_combo, bonus_score, max_skill_cooltime_length);
};

}  // namespace skewer
