#include "store/dormant/my_rank_slot.h"

#include <algorithm>

#include "framework/text_format.h"

namespace skewer {

void MyRankSlot::InitSlot() {
  m_NumImage = GetNode().Child("Score").FindAllBelow<ui::Image>(Search::All);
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

void MyRankSlot::SetScore(std::string_view text) {
  if (text.size() > m_NumImage.size()) text = std::string_view("9,999,999").substr(0, m_NumImage.size());
  const std::size_t unused = m_NumImage.size() - text.size();
  for (std::size_t i = 0; i < m_NumImage.size(); ++i) {
    m_NumImage[i]->GetNode().SetActive(i >= unused);
    if (i < unused) continue;
    const char character = text[i - unused];
    const bool digit = character >= '0' && character <= '9';
    m_NumImage[i]->sprite = digit ? m_Numbersprites.at(character - '0') : m_Numbersprites.back();
  }
}

}  // namespace skewer
