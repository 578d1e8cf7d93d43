/*
 * Turns one table row of rating shares into adjoining bands and maps a draw to the rating whose
 * band holds it. The constructor keeps the raw shares, SetFoodData works from them afresh on each
 * call, and RatingOf reads only the finished bands.
 */
#include "gameplay/food/stage_food_data.h"

#include "data/tables/stage_tables.h"

namespace skewer {

StageFoodData::StageFoodData(const FoodStageTableData& row)
    : m_fLevelPercentage{row.FoodRank1, row.FoodRank2, row.FoodRank3, row.FoodRank4, row.Unique} {}

void StageFoodData::SetFoodData(const PerRating<bool>& hasFoods) {
  PerRating<int>& low = m_fLevelPercentageMin = {};
  PerRating<int>& high = m_fLevelPercentageMax = {};
  int sum = 0;
  int last = RT_NORMAL;
  for (int rating = RT_NORMAL; rating <= RT_LEGEND; ++rating) {
    const int share = m_fLevelPercentage[rating];
    // Shares of 50, 30, 15, 5 and 0 with no foods at the third rating give 0 to 50, 50 to 95 and
    // 95 to 100.
    if (share != 0 && hasFoods[rating]) {
      low[rating] = sum;
      high[rating] = sum + share;
      last = rating;
    } else {
      high[last] += share;
    }
    sum += share;
  }
  if (high[last] == 100) return;

  // A row that does not add up stretches its top band.
  if (hasFoods[RT_LEGEND]) {
    low[RT_LEGEND] = high[last];
    high[RT_LEGEND] = low[RT_LEGEND] + m_fLevelPercentage[RT_LEGEND];
  } else {
    high[last] += m_fLevelPercentage[RT_LEGEND];
  }
}

ERATING_TYPE StageFoodData::RatingOf(int draw) const {
  for (int rating = RT_NORMAL; rating <= RT_LEGEND; ++rating) {
    // Both ends count, so a draw on a shared edge, such as 50 above, goes to the lower rating.
    if (m_fLevelPercentageMin[rating] <= draw && draw <= m_fLevelPercentageMax[rating]) return ERATING_TYPE(rating);
  }
  return RT_NORMAL;
}

}  // namespace skewer
