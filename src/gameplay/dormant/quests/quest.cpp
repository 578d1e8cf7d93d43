/*
 * Decides what kind of goal a quest has and whether given values reach it. The constructor picks
 * the type, and the checks pass their result through CompleteIf.
 */
#include "gameplay/dormant/quests/quest.h"

#include <algorithm>

namespace skewer::QuestSpace {

Quest::Quest(int id, int RewardItemID, int combo, int amorFatiCombo, int score, std::vector<int> combe)
    : m_QuestID(id),
      m_QuestRewardItemID(RewardItemID),
      m_iQuestScore(score),
      m_iQuestCombo(combo),
      m_iQuestAmorFatiCombo(amorFatiCombo),
      m_ItemCombenationID(std::move(combe)) {
  if (combo != 0) m_eQuestType = Combo;
  if (amorFatiCombo != 0) m_eQuestType = AmorFatiCombo;
  // A combination of zeros counts as none, so {0, 0} leaves the type as it was.
  if (std::ranges::any_of(m_ItemCombenationID, [](int item) { return item != 0; })) m_eQuestType = Combination;
}

std::size_t Quest::Column(GAME_LANGUEGE language) {
  const auto found = std::ranges::find(kLanguages, language);
  return found == kLanguages.end() ? 0 : found - kLanguages.begin();
}

bool Quest::CompleteIf(bool reached) {
  // The flag is only ever raised here: a later check that fails does not take it back.
  if (reached) Complete = true;
  return reached;
}

bool Quest::IsCompleteCombenamtion(std::span<int> ids) {
  // Ids that were matched are not looked at again, so a food that is wanted twice must be there twice.
  auto unmatched = ids.begin();
  // Wanting {3, 3} from {3, 5, 3} matches the first 3, then swaps the last with the 5, leaving {3,
  // 3, 5}. From {3, 5} the second search starts at the 5 and fails. An empty combination succeeds
  // at once.
  for (const int wanted : m_ItemCombenationID) {
    const auto found = std::find(unmatched, ids.end(), wanted);
    if (found == ids.end()) return false;
    std::iter_swap(unmatched++, found);
  }
  return CompleteIf(true);
}

}  // namespace skewer::QuestSpace
