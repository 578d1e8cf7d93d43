// What the game's code takes for granted about the rows of its tables.

#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "data/packaged_content.h"
#include "player/mission_manager.h"
#include "protocol/backend_calls.h"

namespace skewer {
namespace {

// Levels count from 1 and include this one, so each stick, accessory, gas and skill needs 21
// upgrade rows.
constexpr int kTopItemLevel = 21;
// Used twice: as the number of foods a new player must own, and as the number of foods that each
// map's rating must be able to supply.
constexpr int kFoodsInAVolley = 5;
constexpr int kAgilityFoodId = 40049;
constexpr double kStartingGold = 100;

using Items = std::vector<const ItemDataBase*>;

// Whether a box can give one of them to a player who has bought nothing.
bool HasFreeItem(const Items& items, ERATING_TYPE rating) {
  // An item marked is_pay does not count even if its rating fits, so a rating whose items must all
  // be bought gives false, as does an empty list.
  return std::ranges::any_of(items, [=](auto* item) { return item->item_rating == rating && !item->is_pay; });
}

template <typename Row>
void ExpectDistinctIds(const std::vector<Row>& rows) {
  // Inserting an id that is already in the set returns false in second. The check does not stop
  // the loop, so one run names each repeated id.
  std::set<int> ids;
  for (const Row& row : rows) EXPECT_TRUE(ids.insert(row.id).second) << "two rows have the id " << row.id;
}

TEST_F(Content, ItemsFillTheirBlockOfIdsAndBeginWithWhatANewPlayerOwns) {
  for (const EITEM_TYPE kind : kItemKinds) {
    // Ids must run on from the first without a gap: with three rows, first, first + 1 and first +
    // 2 must all be found. A skipped id fails the lookup below.
    const int first = FirstItemId(kind);
    const int owned = kind == IT_FOOD ? kFoodsInAVolley : 1;
    const int count = std::ssize(GetItemDatas(kind));
    ASSERT_GE(count, owned);
    for (int id = first; id < first + count; ++id) {
      SCOPED_TRACE(id);
      const ItemDataBase* item = GetItemData(id);
      ASSERT_TRUE(item);
      EXPECT_EQ(item->item_type, kind);
      // The flag must match in both directions. For foods, first to first + 4 are owned from the
      // start and first + 5 is not; for other kinds only the first id is.
      EXPECT_EQ(item->is_deffalut, id < first + owned);
      // The first level throws only plain foods.
      if (item->is_deffalut) EXPECT_EQ(item->item_rating, RT_NORMAL);
    }
  }
  // The id of each of these goods is kGoldId plus its enum value, so reordering the enum or
  // renumbering the rows breaks the link.
  for (const EGOODS_TPYE type : {GT_GOLD, GT_BILL, GT_GRUME_POINT}) {
    ASSERT_TRUE(GetGoodsData(kGoldId + type));
    EXPECT_EQ(GetGoodsData(kGoldId + type)->goods_type, type);
  }
}

TEST_F(Content, EveryFoodCanBeCaughtAndEverySkillHasWhatItActsOn) {
  EXPECT_TRUE(GetFoodData(kAgilityFoodId));
  for (const FoodItemData& food : foods) {
    SCOPED_TRACE(food.id);
    // A food that is no rectangle has only a radius, which is measured here in place of both
    // sides.
    const Vec2 size = food.food_shape_type == FST_RECT ? food.collider_size : Vec2(food.collider_radius);
    // One check covers four numbers, since the smallest must be above zero. A row that leaves out
    // its scale reads as zero and fails here.
    EXPECT_GT(std::min({size.x, size.y, food.rigel_scale.x, food.rigel_scale.y}), 0);
    if (food.is_display) EXPECT_TRUE(food.item_rating < RT_NONE && food.score > 0 && food.defense > 0);
    // The profile icons are the foods on show.
    const ItemDataBase* icon = FindRow(serializableIconData.datas, &ItemDataBase::id, food.id);
    // This holds both ways: a food on show needs an icon row with its own id and picture, and a
    // hidden food must not have one.
    EXPECT_EQ(icon && icon->icon_name == food.icon_name, food.is_display) << "run tools/tables.py";
  }
  for (int kind = FKT_MEAT; kind <= FKT_BOMB; ++kind) {
    EXPECT_TRUE(FindRow(foods, &FoodItemData::kind_type, kind)) << "no food to disguise as, of kind " << kind;
  }
  // The loop counts through the enum's values from 0, so a skill type added after the last one
  // named here is checked only if this bound moves too.
  for (int type = 0; type <= ST_SKILL_COOLTIME_REDUCE; ++type) {
    const SkillItemData* skill = FindRow(skills, &SkillItemData::skill_type, type);
    ASSERT_TRUE(skill) << "no skill of type " << type;
    if (type == ST_DIVIDE_SCORE) EXPECT_GT(skill->effect_amount, 1);
    if (type == ST_REDUCE_RUNNINGTIME) EXPECT_LT(skill->effect_amount, 0);
    // The amount must lie between 1 and the number of match throw rows, the same limits that the
    // maps' throw levels keep to.
    if (type >= ST_OTHER_PLAYER_SPEED_3 && type <= ST_OTHER_PLAYER_SPEED_9) {
      EXPECT_GE(skill->effect_amount, 1);
      EXPECT_LE(skill->effect_amount, serializableMatchThrowTableDatas.datas.size());
    }
  }
}

TEST_F(Content, EveryUpgradeHasItsRowAndNoCoolTimeCanBeCutToNothing) {
  // Holds the sum of the greatest cuts of the kinds already visited. If the best stick cuts 2,
  // accessory 0.5 and gas 1, each skill must last longer than 3.5 at every level.
  double longestCut = 0;
  // Skills must stay last, because their check needs the cuts of the other three kinds already
  // added up.
  for (const EITEM_TYPE kind : {IT_STICK, IT_ACC, IT_GAS, IT_SKILL}) {
    double cut = 0;
    for (const ItemDataBase* item : GetItemDatas(kind)) {
      for (int level = 1; level <= kTopItemLevel; ++level) {
        // A missing row comes back as null, and the lines below read through it, so the test has
        // to stop here.
        const LevelPerBase* row = GetLevelPerData(kind, item->id, level);
        ASSERT_TRUE(row) << item->id << " lacks level " << level << "; run tools/tables.py";
        EXPECT_GT(row->need_card_amount, 0) << item->id;
        if (kind == IT_SKILL) EXPECT_GT(row->skill_cooltime_length, longestCut) << item->id;
        cut = std::max(cut, row->skill_cooltime_length);
      }
    }
    // Only the best item of a kind is added, at its best level, not the sum over all its items.
    longestCut += cut;
  }
}

TEST_F(Content, EveryLevelHasItsFoodWeightsAndAThrowThatComesDown) {
  for (const FoodStageTableData& row : serializableFoodStageTableDatas.datas) {
    // The five weights are percentages that must fill the whole: 40, 30, 15, 10 and 5 pass, while
    // 40, 30, 15, 10 and 0 fail.
    EXPECT_EQ(row.FoodRank1 + row.FoodRank2 + row.FoodRank3 + row.FoodRank4 + row.Unique, 100);
  }
  EXPECT_EQ(serializableFoodStageTableDatas.datas.size(), serializableThrowTableDatas.datas.size());

  // Each pair holds copies of its two tables. Both pairs must have the same type for the braced
  // list to compile, so the solo and match tables share their row types.
  for (const auto& [throws, patterns] :
       {std::pair{serializableThrowTableDatas.datas, serializableThrowPatternTableDatas.datas},
        std::pair{serializableMatchThrowTableDatas.datas, serializableMatchThrowPatternTableDatas.datas}}) {
    EXPECT_EQ(throws.size(), patterns.size());
    for (const ThrowTableData& row : throws) {
      // Gravity must point down. A row that omits it reads as zero and fails too.
      EXPECT_LT(row.Gravity.y, 0);
      EXPECT_TRUE(0 < row.PowerMin && row.PowerMin <= row.PowerMax && row.AngleMin <= row.AngleMax);
      EXPECT_GT(row.PerCount, 0);
    }
    for (const ThrowPatternTableData& row : patterns) EXPECT_GT(row.limit_throw_idx, 0);
  }
}

TEST_F(Content, EveryMapHasItsMedalFoodsThrowLevelsAndBots) {
  ExpectDistinctIds(maps);
  ASSERT_TRUE(GetMatchMapData(kFirstMatchMapId));
  // A new player must be able to pay for the first map, so a fee of exactly 100 is still allowed.
  EXPECT_LE(GetMatchMapData(kFirstMatchMapId)->entrance_fee, kStartingGold);
  for (const MatchMapData& map : maps) {
    SCOPED_TRACE(map.id);
    EXPECT_TRUE(GetMedalData(map.trophy_target_id));
    EXPECT_GT(map.trophy_need_grume_point, 0);
    // A win must leave the player with more than the fee paid: a fee of 100 with a reward of 100
    // fails.
    EXPECT_GT(map.victory_reward_gold, map.entrance_fee);
    EXPECT_GE(map.throwpattern_level_min, 1);
    EXPECT_LE(map.throwpattern_level_min, map.throwpattern_level_max);
    // Throw levels count from 1, so with 20 rows a map may reach level 20 but not 21.
    EXPECT_LE(map.throwpattern_level_max, std::ssize(serializableMatchThrowTableDatas.datas));
    // The lookup returns fewer items than asked for when the rating has too few, so equality means
    // that at least five displayed foods have the map's rating.
    EXPECT_EQ(std::ssize(GetTargetRatingRandomItemDatas(map.item_rating, IT_FOOD, kFoodsInAVolley)), kFoodsInAVolley);
    // One of them may bear the player's nickname.
    EXPECT_GE(FindRows(serializableBotTableData.datas, &BotTableData::bot_rating, map.item_rating).size(), 2u);
  }
  for (const BotTableData& bot : serializableBotTableData.datas) {
    SCOPED_TRACE(bot.nickname);
    for (const EITEM_TYPE kind : {IT_STICK, IT_FOOD}) {
      // The pick is random, but only its existence is checked: null means that nothing of the kind
      // lies within the bot's ratings. Foods are drawn by the stick's range, having none of their
      // own.
      EXPECT_TRUE(GetRandomRangeTargetTypeItemData(bot.stick_rating_min, bot.stick_rating_max, kind));
    }
    for (const EITEM_TYPE kind : {IT_ACC, IT_GAS}) {
      EXPECT_TRUE(GetRandomRangeTargetTypeItemData(bot.acc_rating_min, bot.acc_rating_max, kind));
    }
  }
}

TEST_F(Content, NoBoxCanDrawFromAnEmptySet) {
  ExpectDistinctIds(boxes);
  EXPECT_TRUE(std::ranges::any_of(boxes, [](auto& box) { return box.box_type <= BT_GRUME_BOX; })) << "no box for ads";
  for (const StoreBoxData& box : boxes) {
    SCOPED_TRACE(box.id);
    // The order must follow the values of ERATING_TYPE, because the weights are indexed by rating
    // below.
    const std::array weights{box.probability_normal, box.probability_rare, box.probability_unique, box.probability_epic,
                             box.probability_legend};
    EXPECT_FLOAT_EQ(std::reduce(weights.begin(), weights.end()), 100);
    // The table of each kind of box's odds, which nothing reads yet, says the same.
    const auto odds =
        FindRows(serializableBoxProbabilityData.ProbabilityDatas, &BoxProbabilityData::box_type, box.box_type);
    EXPECT_EQ(odds.size(), weights.size());
    // A rating outside the five makes at() throw, which fails the test instead of reading past the
    // array.
    for (const BoxProbabilityData* row : odds) EXPECT_FLOAT_EQ(row->probability, weights.at(row->rating_type));
    EXPECT_TRUE(0 < box.gold_min && box.gold_min <= box.gold_max);
    EXPECT_TRUE(0 < box.grume_point_min && box.grume_point_min <= box.grume_point_max);
    for (const auto& [kind, least, most] :
         {std::tuple{IT_STICK, box.stick_min, box.stick_max}, std::tuple{IT_ACC, box.acc_min, box.acc_max},
          std::tuple{IT_GAS, box.gas_min, box.gas_max}, std::tuple{IT_FOOD, box.food_min, box.food_max},
          std::tuple{IT_SKILL, box.skill_min, box.skill_max}, std::tuple{IT_EMOJI, box.emoji_min, box.emoji_max}}) {
      EXPECT_LE(least, most);
      for (const ERATING_TYPE rating : kRatings) {
        // A kind whose most is 0 is never drawn and may lack items. With skill_max 2 and weights
        // 70, 30, 0, 0, 0, free normal and rare skills must exist but not unique ones. Emojis need
        // only a normal one, whatever the weights.
        const bool drawn = most > 0 && (kind == IT_EMOJI ? rating == RT_NORMAL : weights[rating] > 0);
        if (drawn) EXPECT_TRUE(HasFreeItem(GetItemDatas(kind), rating)) << "kind " << kind << ", rating " << rating;
      }
    }
  }
}

TEST_F(Content, DailyDealsPairWithTheirPricesAndOfferEveryItemInTime) {
  // A copy, because rows are erased from it next and the loaded table must stay whole.
  auto weights = serializableStoreRecommandItemProbabilityData.ProbabilityDatas;
  // Rows without weight have no price row. If rows A, B and C weigh 10, 0 and 90, the prices must
  // be those of A and C, in that order.
  std::erase_if(weights, [](const ProbabilityData& row) { return row.probability <= 0; });
  const auto prices = FindRows(slots, &StoreItemData::store_item_type, SIT_RECOMMAND);
  // The loop below uses one index for both lists, so a difference in length must end the test.
  ASSERT_EQ(weights.size(), prices.size());

  float total = 0;
  // A multiset keeps repeats, so a kind and rating offered twice counts as 2 and fails the check
  // for exactly one.
  std::multiset<std::pair<EITEM_TYPE, ERATING_TYPE>> offered;
  for (size_t i = 0; i < weights.size(); ++i) {
    const StoreItemData& price = *prices[i];
    SCOPED_TRACE(price.id);
    EXPECT_TRUE(price.item_type == weights[i].item_type && price.rating_type == weights[i].rating_type);
    EXPECT_TRUE(price.gold > 0 && price.bill > 0 && 0 < price.count_min && price.count_min <= price.count_max);
    EXPECT_TRUE(HasFreeItem(GetItemDatas(price.item_type), price.rating_type));
    total += weights[i].probability;
    offered.emplace(price.item_type, price.rating_type);
  }
  EXPECT_FLOAT_EQ(total, 100);

  // So nothing needs money; and a food that no screen lists is never sold.
  for (const EITEM_TYPE kind : kItemKinds) {
    for (const ItemDataBase* item : GetItemDatas(kind)) {
      // Deals go by kind and rating, not by single item, so a hidden food must have a rating that
      // no food on show has; otherwise its count would be 1 instead of 0.
      const bool listed = kind != IT_FOOD || GetFoodData(item->id)->is_display;
      EXPECT_EQ(offered.count({kind, item->item_rating}), listed ? 1u : 0u) << item->id;
    }
  }
}

TEST_F(Content, WhatIsSoldOrGivenExists) {
  // A box needs its own row and also a slot that targets it, for the slot's icon_name is the name
  // of the box's skin.
  const auto canOpen = [&](int box) { return GetStoreBoxData(box) && FindRow(slots, &StoreItemData::target_id, box); };

  ExpectDistinctIds(slots);
  for (const StoreItemData& slot : slots) {
    SCOPED_TRACE(slot.id);
    const auto type = slot.store_item_type;
    // A front ad slot that asks for no bills must lead to a box that can be opened.
    if (type == SIT_BOX || (type == SIT_FRONT_ADS && slot.bill == 0)) EXPECT_TRUE(canOpen(slot.target_id));
    if (type == SIT_FRONT_ADS) EXPECT_GT(slot.can_receive_time_length_min, 0);
    if (type == SIT_BILL) {
      EXPECT_TRUE(FindRow(serializableInAppGoodsData.InAppGoodsDatas, &InAppGoodsData::id, slot.target_inapp_id));
    }
  }

  ExpectDistinctIds(packages);
  for (const InAppPackageData& package : packages) {
    SCOPED_TRACE(package.id);
    EXPECT_LE(FindRows(package.item_list, &PackagePerItemData::item_type, IT_BOX).size(), 1u);
    // The names bind by position, so they depend on the order of the members in
    // PackagePerItemData.
    for (const auto& [kind, id, amount] : package.item_list) {
      EXPECT_GT(amount, 0);
      // Each kind is looked up in its own place: boxes through canOpen, goods in their table and
      // the rest among the items of that kind.
      EXPECT_TRUE(kind == IT_BOX ? canOpen(id)
                                 : (kind == IT_GOODS ? GetGoodsData(id) : GetItemData(kind, id)) != nullptr)
          << id;
    }
  }

  // The server's operator sends posts of these only.
  std::vector<int> goods;
  for (const GoodsItemData& row : serializableGoodsDatas.GoodsItemDatas) goods.push_back(row.id);
  // Order does not matter, but a missing, extra or repeated id on either side fails.
  EXPECT_THAT(goods, testing::UnorderedElementsAreArray(calls::kGoodsIds));

  ExpectDistinctIds(serializableRewardAdData.RewardAdDatas);
  for (const REWARD_AD_TYPE ladder : {RAT_GOLD, RAT_BILL}) {
    int next = 0;
    for (const auto* step : FindRows(serializableRewardAdData.RewardAdDatas, &RewardAdData::reward_ad_type, ladder)) {
      // Steps count from 0 in table order within each ladder, so a gap, a repeat or a swapped pair
      // of rows fails.
      EXPECT_EQ(step->step_idx, next++) << step->id;
      EXPECT_TRUE(step->box_id > 0 ? canOpen(step->box_id) : step->gold_amount + step->bill_amount > 0) << step->id;
    }
    // A ladder without rows would pass the loop unchecked, so it must have at least one step.
    EXPECT_GT(next, 0);
  }
}

TEST_F(Content, MissionsDaysLevelsAndRanksHaveNoGaps) {
  for (const int id : {kAttendanceMissionId, kPlayGameMissionId, kPlayTimeMissionId, kWatchAdMissionId}) {
    const MissionData* mission = GetMissionData(id);
    ASSERT_TRUE(mission) << id;
    EXPECT_TRUE(mission->mission_value > 0 && GetGoodsData(mission->reward_id)) << id;
  }

  std::vector<int> dailyDays;
  for (const AttendanceData& row : serializableAttendanceData.datas) {
    EXPECT_TRUE(1 <= row.day && row.day <= 7 && GetGoodsData(row.reward_item_id)) << "day " << row.day;
    // Other attendance types may skip days; only the daily rows must cover the week, once each and
    // in order.
    if (row.attendance_type == AT_DAILY) dailyDays.push_back(row.day);
  }
  EXPECT_THAT(dailyDays, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7));

  int level = 0;
  for (const auto& row : serializableLevelTable.LevelTable) {
    EXPECT_EQ(row.level, ++level);
    EXPECT_GT(row.level_point_max, 0);
  }
  // Rank points are never taken away at a promotion, so each rank must ask for more.
  int rank = 0, points = 0;
  for (const auto& row : serializableRankTable.RankTable) {
    EXPECT_EQ(row.rank, ++rank);
    // The exchange stores this row's points and returns those of the rank before. With 100, 250
    // and 250, the third row fails because 250 is not above 250.
    EXPECT_GT(row.rank_point_max, std::exchange(points, row.rank_point_max));
  }
  // Empty tables would skip both loops, so at least one level and one rank must have been seen.
  EXPECT_TRUE(level > 0 && rank > 0);
}

}  // namespace
}  // namespace skewer
