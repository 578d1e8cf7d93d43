#pragma once

#include <array>

#include "data/game_types.h"

namespace skewer {

struct FoodStageTableData;

// How often each rating is thrown in one level, as bands over 0 to 100.
class StageFoodData {
 public:
  template <typename T>
  using PerRating = std::array<T, RT_NONE>;

  explicit StageFoodData(const FoodStageTableData& row);

  // Lays the bands out. A rating without foods hands its share to the one below it.
  void SetFoodData(const PerRating<bool>& hasFoods);
  // The lowest rating whose band holds the draw. Before the bands are laid out that is always RT_NORMAL.
  ERATING_TYPE RatingOf(int draw) const;

 private:
  PerRating<int> m_fLevelPercentage;
  PerRating<int> m_fLevelPercentageMin{};
  PerRating<int> m_fLevelPercentageMax{};
};

}  // namespace skewer
