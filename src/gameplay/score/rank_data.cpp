/*
 * Keeps the rank's digits with the band, so that GetRankData() can return them ready-made.
 */
#include "gameplay/score/rank_data.h"

#include "gameplay/score/score_and_combo_manager.h"

namespace skewer {

RankData::RankData(int scoreMax, int scoreMin, int rank)
    : ScoreMax(scoreMax), ScoreMin(scoreMin), Rank(rank), ArrayScore(ScoreAndComboManager::GetInToList(rank)) {}

}  // namespace skewer
