/*
 * Moves quests from the open lists to the completed one as their goals are met. LoadQuest takes
 * out those already done and sorts the rest into one list per type; the checks then work on those
 * lists and stay idle until it has run. An open quest sits both in m_CheckList and in its type's
 * list, and MoveToCompleted takes it out of both.
 */
#include "gameplay/dormant/quests/quest_manager.h"

#include <algorithm>

namespace skewer {

using QuestSpace::Quest;

void QuestManager::LoadQuest(const std::vector<int>& ids) {
  // Completed quests must leave m_CheckList before the lists are filled from it below. An id that
  // is unknown or repeated finds nothing and is skipped.
  for (const int id : ids) {
    const QuestPtr quest = FindOpen(id);
    if (!quest) continue;
    quest->Complete = true;
    MoveToCompleted(quest);
    if (quest->EQuestType() == Quest::AmorFatiCombo) m_CompleteAmorFatiComboQuestList.push_back(quest);
  }
  for (const QuestPtr& quest : m_CheckList) ListOf(quest->EQuestType()).push_back(quest);
  // Ascending order puts the lowest goal at the front, the only one the single checks look at.
  std::ranges::sort(m_ScoreQuestList, {}, &Quest::QuestScore);
  std::ranges::sort(m_ComboQuestList, {}, &Quest::QuestCombo);
  std::ranges::sort(m_AmorFatiComboQuestList, {}, &Quest::QuestAmorFatiCombo);
}

void QuestManager::ScoreQuestCheck(int Score) {
  const Quests& open = m_ScoreQuestList;
  // With goals of 100 and 200, a score of 250 completes the first now and the second on the next
  // call.
  if (!open.empty() && open.front()->IsCompleteScore(Score)) MoveToCompleted(open.front());
}

void QuestManager::ComboQuestCheck(int combo) {
  const Quests& open = m_ComboQuestList;
  if (!open.empty() && open.front()->IsCompleteCombo(combo)) MoveToCompleted(open.front());
}

void QuestManager::AmorFatiComboQuestCheck(int combo) {
  const Quests& open = m_AmorFatiComboQuestList;
  if (!open.empty() && open.front()->IsCompleteAmorFatiQuest(combo)) MoveToCompleted(open.front());
}

void QuestManager::PlusScoreCheck(int value) {
  // The loop runs over a copy, because MoveToCompleted erases from the list itself.
  for (const QuestPtr& quest : Quests(m_ScoreQuestList)) {
    if (quest->IsCompleteScore(value)) MoveToCompleted(quest);
  }
}

void QuestManager::CombeNationQuestCheck(std::vector<int> combe) {
  for (const QuestPtr& quest : Quests(m_CombeNationQuestList)) {
    // Matching only reorders the ids, so the next quest still sees them all, and one food can
    // count for several quests.
    if (quest->IsCompleteCombenamtion(combe)) MoveToCompleted(quest);
  }
}

void QuestManager::QuestComplete(int id) {
  if (const QuestPtr quest = FindOpen(id)) MoveToCompleted(quest);
}

QuestManager::QuestPtr QuestManager::FindOpen(int id) const {
  const auto found = std::ranges::find(m_CheckList, id, &Quest::QuestID);
  return found == m_CheckList.end() ? nullptr : *found;
}

QuestManager::Quests& QuestManager::ListOf(Quest::EQuest_type type) {
  if (type == Quest::Combo) return m_ComboQuestList;
  if (type == Quest::AmorFatiCombo) return m_AmorFatiComboQuestList;
  if (type == Quest::Combination) return m_CombeNationQuestList;
  return m_ScoreQuestList;
}

// The pointer is taken by value: a reference to a list's own element would not survive the
// erasing.
void QuestManager::MoveToCompleted(QuestPtr quest) {
  std::erase(m_CheckList, quest);
  std::erase(ListOf(quest->EQuestType()), quest);
  m_ComplateQuestList.push_back(std::move(quest));
}

}  // namespace skewer
