#pragma once

#include <string>
#include <vector>

#include "base/record.h"
#include "data/game_types.h"

// What the store sells and the ad ladders give. Field names are the tables' keys, and ranges include both ends.
namespace skewer {

enum ESTORE_ITEM_TYPE : int {
  SIT_PKG,
  SIT_FRONT_ADS,
  SIT_RECOMMAND,
  SIT_BOX,
  SIT_GOLD,
  SIT_BILL,
  SIT_GOODS,
  SIT_ICON,
  SIT_EMOJI,
  SIT_NONE,
};

enum EBOX_TYPE : int { BT_GRUME_ADS_BOX, BT_GRUME_BOX, BT_NORMAL_BOX, BT_POWER_BOX, BT_GRUME_ULTRA, BT_NONE };
enum REWARD_AD_TYPE : int { RAT_GOLD, RAT_BILL };

// One slot of the store.
struct StoreItemData {
  int id = 0;
  int target_id = 0;        // For a box, its StoreBoxData.
  int target_inapp_id = 0;  // For a bill pack, its InAppGoodsData.
  std::string textcode_name;
  std::string textcode_explain;
  std::string icon_name;
  std::string open_icon_name;
  EITEM_TYPE item_type{};
  ERATING_TYPE rating_type{};
  ESTORE_ITEM_TYPE store_item_type{};
  float discount_amount = 0;
  int gold = 0;  // Each is the amount given by a slot that sells that currency, and otherwise a price.
  int bill = 0;
  int grume_point = 0;
  int cash = 0;
  int count_min = 0;
  int count_max = 0;
  float rate = 0;
  int can_receive_time_length_min = 0;  // The minutes an ad slot rests.

  SKEWER_RECORD(StoreItemData, (), id, target_id, target_inapp_id, textcode_name, textcode_explain, icon_name,
                open_icon_name, item_type, rating_type, store_item_type, discount_amount, gold, bill, grume_point, cash,
                count_min, count_max, rate, can_receive_time_length_min);
};

struct StoreBoxData {
  int id = 0;
  std::string icon_name;
  std::string textcode_name;
  std::string textcode_explain;
  ERATING_TYPE rating_type{};
  EBOX_TYPE box_type{};
  int gold_min = 0, gold_max = 0;
  int grume_point_min = 0, grume_point_max = 0;
  // The cards of each kind.
  int stick_min = 0, stick_max = 0;
  int acc_min = 0, acc_max = 0;
  int gas_min = 0, gas_max = 0;
  int skill_min = 0, skill_max = 0;
  int emoji_min = 0, emoji_max = 0;
  int food_min = 0, food_max = 0;
  // Relative weights.
  float probability_normal = 0;
  float probability_rare = 0;
  float probability_unique = 0;
  float probability_epic = 0;
  float probability_legend = 0;
  int convert_grume_point_normal = 0;
  int convert_grume_point_rare = 0;
  int convert_grume_point_unique = 0;
  int convert_grume_point_epic = 0;
  int convert_grume_point_legend = 0;

  SKEWER_RECORD(StoreBoxData, (), id, icon_name, textcode_name, textcode_explain, rating_type, box_type, gold_min,
                gold_max, grume_point_min, grume_point_max, stick_min, stick_max, acc_min, acc_max, gas_min, gas_max,
                skill_min, skill_max, emoji_min, emoji_max, food_min, food_max, probability_normal, probability_rare,
                probability_unique, probability_epic, probability_legend, convert_grume_point_normal,
                convert_grume_point_rare, convert_grume_point_unique, convert_grume_point_epic,
                convert_grume_point_legend);
};

// One step of a rewarded-ad ladder. It gives whichever of the three is above 0.
struct RewardAdData {
  int id = 0;
  REWARD_AD_TYPE reward_ad_type{};
  int step_idx = 0;
  int gold_amount = 0;
  int bill_amount = 0;
  int box_id = 0;

  SKEWER_RECORD(RewardAdData, (), id, reward_ad_type, step_idx, gold_amount, bill_amount, box_id);
};

// The weight with which the daily recommendation picks a kind and rating.
struct ProbabilityData {
  EITEM_TYPE item_type{};
  ERATING_TYPE rating_type{};
  float probability = 0;

  SKEWER_RECORD(ProbabilityData, (), item_type, rating_type, probability);
};

struct BoxProbabilityData : ProbabilityData {
  EBOX_TYPE box_type{};

  SKEWER_RECORD(BoxProbabilityData, (ProbabilityData), box_type);
};

// A product sold for real money.
struct InAppGoodsData {
  int id = 0;
  std::string icon_name;
  std::string textcode_name;
  std::string in_app_id;
  std::string product_android_name;
  std::string product_ios_name;

  SKEWER_RECORD(InAppGoodsData, (), id, icon_name, textcode_name, in_app_id, product_android_name, product_ios_name);
};

// Cards of an item, an amount of goods or one draw of a box.
struct PackagePerItemData {
  EITEM_TYPE item_type{};
  int item_id = 0;
  int item_amount = 0;

  SKEWER_RECORD(PackagePerItemData, (), item_type, item_id, item_amount);
};

struct InAppPackageData : InAppGoodsData {
  std::vector<PackagePerItemData> item_list;
  bool is_repurchase = false;
  int repurchase_day = 0;

  SKEWER_RECORD(InAppPackageData, (InAppGoodsData), item_list, is_repurchase, repurchase_day);
};

}  // namespace skewer
