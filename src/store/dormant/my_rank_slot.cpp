/*
 * Writes the player's rank, name and score into one slot. SetRank with a rank stores it, and the
 * overload with a score prints that stored rank again, so the rank has to be given first.
 */
#include "store/dormant/my_rank_slot.h"

#include <algorithm>

#include "framework/text_format.h"
#include "ui/common/dormant/digit_row.h"

namespace skewer {

void MyRankSlot::InitSlot() {
  m_NumImage = GetNode().Child("Score").FindAllBelow<ui::Image>(Search::All);
  // Turns the images into reading order, first digit first, for ShowDigits.
  std::reverse(m_NumImage.begin(), m_NumImage.end());
}

void MyRankSlot::SetRank(int rankIndex) {
  if (rankIndex > 0) m_iRankIndex = rankIndex;
  m_RankText->text = rankIndex > 0 ? std::to_string(rankIndex) : "---";
}

void MyRankSlot::SetRank(std::int64_t score, std::string name) {
  m_NameText->text = std::move(name);
  m_RankText->text = std::to_string(m_iRankIndex);
  SetScore(FormatScore(score));
}

void MyRankSlot::SetScore(std::string_view text) { ShowDigits(m_NumImage, m_Numbersprites, text); }

}  // namespace skewer
