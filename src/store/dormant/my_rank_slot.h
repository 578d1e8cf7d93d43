#pragma once

#include <cstdint>
#include <vector>

#include "platform/ui.h"

namespace skewer {

// The player's own rank and name, with the score in digit sprites.
class MyRankSlot final : public Component {
 public:
  // Takes the images below the child "Score", which lie there from the last digit to the first.
  void InitSlot();
  // 0 or less is no rank.
  void SetRank(int rankIndex);
  void SetRank(std::int64_t score, std::string name);
  // A text that has more characters than there are images shows as "9,999,999".
  void SetScore(std::string_view text);

  Ref<ui::Label> m_NameText;
  Ref<ui::Label> m_RankText;
  // The digits 0 to 9, and last the one for any other character.
  std::vector<const Sprite*> m_Numbersprites;

 private:
  std::vector<Ref<ui::Image>> m_NumImage;
  int m_iRankIndex = 0;
};

}  // namespace skewer
