/*
 * Rolls boxes and daily lists many times over and holds the results against the weights, ranges
 * and prices of the data tables. RollBox() takes a box with its ranges and one weight for each
 * rating, and returns gold and a list of item entries. What the player owns changes the odds, so
 * the tests grant items first. The shares are compared within margins, as the draws are random.
 */
#include "store/box/random_box.h"

#include <numeric>
#include <set>

#include "data/data_manager.h"
#include "framework/time_manager.h"
#include "player/belongings.h"
#include "player/user_manager.h"
#include "store/offers.h"
#include "support/managers_test.h"

namespace skewer {
namespace {

using testing::ElementsAre;

class RandomBoxTest : public ManagersTest {
 protected:
  static DataManager& Tables() { return Game().DataManager(); }
  static ERATING_TYPE RatingOf(const UserItemData& entry) { return Tables().GetItemData(entry.id)->item_rating; }
  // The live table, not a copy: a change to is_pay made through it affects the rolls that follow.
  static auto& Sticks() { return Tables().serializeableStickItemDatas.datas; }
};

// The share of each rating among the sticks of many boxes.
std::vector<double> StickShares(const std::vector<float>& weights) {
  constexpr int kDraws = 20000;
  std::vector<double> shares(weights.size());
  for (int i = 0; i < kDraws; ++i) {
    // Exactly one stick for each box, so there is a first item to look at and the shares add up to
    // 1.
    const BoxPrize prize = RollBox({.stick_min = 1, .stick_max = 1}, weights);
    shares[Game().DataManager().GetItemData(prize.items.at(0).id)->item_rating] += 1.0 / kDraws;
  }
  return shares;
}

TEST_F(RandomBoxTest, RatingsFollowTheWeightsOfEveryBox) {
  // Paid sticks are drawn for their owners alone, so the player gets all of them. Otherwise a
  // rating could fall short of its full weight.
  for (const StickItemData& stick : Sticks()) belongings::Grant(stick.id, 1);
  for (const StoreBoxData& box : Tables().serializableStoreBoxData.StoreBoxDatas) {
    const std::vector<float> weights = RatingWeights(box);
    const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
    const std::vector<double> shares = StickShares(weights);
    for (int rating = RT_NORMAL; rating <= RT_LEGEND; ++rating) {
      const double expected = weights[rating] / total;
      // Four standard deviations of a share over the 20000 draws of StickShares(): an expected 0.5
      // may be off by about 0.014. A rating of no weight has no margin and must not turn up at
      // all.
      EXPECT_NEAR(shares[rating], expected, 4 * std::sqrt(expected * (1 - expected) / 20000))
          << box.id << ' ' << rating;
    }
  }
}

TEST_F(RandomBoxTest, PaidItemsComeOnlyToTheirOwnersAndTheirOddsFallAway) {
  std::vector<StickItemData*> legends;
  for (StickItemData& stick : Sticks()) {
    stick.is_pay = stick.item_rating == RT_LEGEND;
    if (stick.is_pay) legends.push_back(&stick);
  }
  // The one third expected below rests on there being two legends, of which one is granted.
  ASSERT_EQ(legends.size(), 2u);
  const StoreBoxData box{.stick_min = 1, .stick_max = 1, .acc_min = 1, .acc_max = 1};
  // All the weight is on paid sticks that the player does not own, so the box gives no stick entry
  // and only the accessory.
  const auto onlyLegends = RollBox(box, {0, 0, 0, 0, 1}).items;
  ASSERT_EQ(onlyLegends.size(), 1u);
  EXPECT_EQ(onlyLegends[0].Item_Type, IT_ACC);

  // Half of the legend's weight is left: one part against the normal's two.
  belongings::Grant(legends[0]->id, 1);
  EXPECT_NEAR(StickShares({1, 0, 0, 0, 1})[RT_LEGEND], 1.0 / 3, 0.015);
}

TEST_F(RandomBoxTest, EachKindGivesOneEntryWithinItsRange) {
  const StoreBoxData box{.gold_min = 5,
                         .gold_max = 6,
                         .stick_min = 3,
                         .stick_max = 3,
                         .gas_min = 1,
                         .gas_max = 2,
                         .emoji_min = 1,
                         .emoji_max = 1,
                         .food_min = 1,
                         .food_max = 1};
  std::set<int> gold, gasCards;
  for (int i = 0; i < 100; ++i) {
    // With no weight on any rating the stick, gas and food still come, as legends, and the emoji
    // as a normal one.
    const BoxPrize prize = RollBox(box, {0, 0, 0, 0, 0});
    std::vector<std::pair<EITEM_TYPE, ERATING_TYPE>> drawn;
    for (const UserItemData& entry : prize.items) drawn.emplace_back(entry.Item_Type, RatingOf(entry));
    ASSERT_THAT(drawn, ElementsAre(std::pair(IT_STICK, RT_LEGEND), std::pair(IT_GAS, RT_LEGEND),
                                   std::pair(IT_EMOJI, RT_NORMAL), std::pair(IT_FOOD, RT_LEGEND)));
    // Three sticks are one entry with a count of 3, not three entries.
    EXPECT_EQ(prize.items[0].count, 3);
    gasCards.insert(prize.items[1].count);
    gold.insert(prize.gold);
  }
  // Both ends of a range can be drawn, and nothing outside it.
  EXPECT_THAT(gold, ElementsAre(5, 6));
  EXPECT_THAT(gasCards, ElementsAre(1, 2));
}

TEST_F(RandomBoxTest, AMissingBoxIsRefusedBeforeAnythingIsCharged) {
  wallet::Add(GT_BILL, 50);
  const double bills = wallet::Balance(GT_BILL);
  // The balance covers the price of 20, so the refusal is due to the missing box and not to a lack
  // of bills.
  EXPECT_FALSE(RandomBoxDraw(nullptr, {}, StoreItemData(), wallet::Amount{GT_BILL, 20}));
  EXPECT_EQ(wallet::Balance(GT_BILL), bills);
}

using DailyListTest = RandomBoxTest;

TEST_F(DailyListTest, SixEntriesCarryThePriceOfTheirKindAndRatingInOneCurrency) {
  UserStoreData record;
  int forBills = 0;
  for (int day = 0; day < 200; ++day) {
    record.CreateNewStoreItems();
    ASSERT_EQ(record.itemList.size(), 6u);
    for (const UserStoreItemData& entry : record.itemList) {
      const ItemDataBase& item = *Tables().GetItemData(entry.id);
      // Kept in a local, since find_if returns an iterator into it.
      const auto rows = OffersOf(SIT_RECOMMAND);
      const StoreItemData& row = **std::ranges::find_if(rows, [&](const StoreItemData* each) {
        return each->item_type == item.item_type && each->rating_type == item.item_rating;
      });
      // One price is the row's and the other is zero, so an entry is never sold for both
      // currencies.
      EXPECT_THAT(std::pair(entry.gold, entry.bill), testing::AnyOf(std::pair(row.gold, 0), std::pair(0, row.bill)));
      // A count equals its clamped value only if it already lies within the row's range.
      EXPECT_EQ(entry.count, std::clamp(entry.count, row.count_min, row.count_max));
      forBills += entry.bill > 0;
    }
  }
  // Half of the 200 times 6 entries. The margin is about four standard deviations of 1200 even
  // draws, each near 17.
  EXPECT_NEAR(forBills, 600, 70);
  EXPECT_EQ(record.storeResetTimeStamp, Game().TimeManager().GetTimeStampAddDays(1));
}

}  // namespace
}  // namespace skewer
