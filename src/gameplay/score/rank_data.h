#pragma once

#include <vector>

namespace skewer {

// A band of scores, with both ends included, and the rank it earns.
struct RankData {
  RankData(int scoreMax, int scoreMin, int rank);

  int ScoreMax = 0;
  int ScoreMin = 0;
  int Rank = 0;
  std::vector<int> ArrayScore;  // The digits of `Rank`.
};

}  // namespace skewer
