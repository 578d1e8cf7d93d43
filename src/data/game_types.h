#pragma once

// The enumerations that the whole game shares. Their numbers are stored in tables, saved records and preferences, and
// sent between peers, so they never change.
namespace skewer {

enum GAME_MODE : int { GM_SINGLE, GM_MATCH_AGILITY, GM_MATCH_SKILL };

// The numbers are the platform's system-language codes.
enum GAME_LANGUEGE : int {
  KOR = 23,
  ENG = 10,
  JAP = 22,
  CHI_SIMPLE = 40,
  CHI_TRANDIONAL = 41,
  SPAIN = 34,
  ITALIA = 21,
  RUSSIA = 30,
  GERMANY = 15,
  VIETNAM = 39,
  THAILAND = 36,
  PORTUGAL = 28,
  INDONESIA = 20,
};

enum EITEM_TYPE : int { IT_STICK, IT_ACC, IT_GAS, IT_FOOD, IT_SKILL, IT_EMOJI, IT_MEDAL, IT_BOX, IT_GOODS, IT_NONE };
enum ERATING_TYPE : int { RT_NORMAL, RT_RARE, RT_UNIQUE, RT_EPIC, RT_LEGEND, RT_NONE };
enum EGOODS_TPYE : int { GT_GOLD, GT_BILL, GT_GRUME_POINT };
enum CHARACTER_TYPE : int { CT_FOOD, CT_BOMB };
enum EFOOD_KIND_TYPE : int { FKT_MEAT, FKT_VEGI, FKT_FRUIT, FKT_SEA, FKT_ETC, FKT_BOMB };
enum FOOD_SHAPE_TYPE : int { FST_CIRCLE, FST_RECT };
enum EATTENDANCE_TYPE : int { AT_DAILY, AT_CUMULATIVE, AT_NONE };

// Everything with an id shares one space of numbers. Each kind of item has a block of it, in the order of EITEM_TYPE,
// and a new player starts with the first id of each block but the medals'.
inline constexpr int kItemIdBlockSize = 10000;
inline constexpr int kFirstMatchMapId = 300000;
inline constexpr int kGoldId = 700000;
inline constexpr int kBillId = 700001;
inline constexpr int kGrumePointId = 700002;

constexpr int FirstItemId(EITEM_TYPE kind) { return (kind + 1) * kItemIdBlockSize; }

// IT_STICK to IT_MEDAL, or IT_NONE for an id outside their blocks.
constexpr EITEM_TYPE ItemTypeOfId(int id) {
  const int block = id / kItemIdBlockSize - 1;
  return block >= IT_STICK && block <= IT_MEDAL ? static_cast<EITEM_TYPE>(block) : IT_NONE;
}

}  // namespace skewer
