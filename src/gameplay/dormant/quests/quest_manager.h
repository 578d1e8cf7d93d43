#pragma once

#include <memory>
#include <vector>

#include "gameplay/dormant/quests/quest.h"
#include "platform/scene/component.h"

namespace skewer {

// Sorts a set of quests by type, checks them against the values it is handed, and keeps the completed ones.
class QuestManager : public Component {
 public:
  using QuestPtr = std::shared_ptr<QuestSpace::Quest>;
  using Quests = std::vector<QuestPtr>;

  // The open quests.
  Quests m_CheckList;

  const Quests& QuestData() const { return m_ComplateQuestList; }
  // The fever quests that were complete already when they were loaded.
  const Quests& CompleteAmorFatiQuest() const { return m_CompleteAmorFatiComboQuestList; }
  const Quests& CombeNationQuest() const { return m_CombeNationQuestList; }

  // Takes the ids of the quests that were completed before.
  void LoadQuest(const std::vector<int>& ids = {});

  // These three complete one quest at most: the one with the lowest goal.
  void ScoreQuestCheck(int Score);
  void ComboQuestCheck(int combo);
  void AmorFatiComboQuestCheck(int combo);
  // These two complete all that pass.
  void PlusScoreCheck(int value);
  void CombeNationQuestCheck(std::vector<int> combe);
  // Moves it to the completed list, and leaves its own flag alone.
  void QuestComplete(int id);

  // Hooks for quests that appear during a game, and for quests that unlock an item.
  void AddQuest(const QuestPtr& /*quest*/) {}
  int FindCompleteUniqueQuest(int /*destID*/) const { return -1; }

 private:
  QuestPtr FindOpen(int id) const;
  Quests& ListOf(QuestSpace::Quest::EQuest_type type);
  void MoveToCompleted(QuestPtr quest);

  Quests m_ComplateQuestList;
  Quests m_ScoreQuestList;
  Quests m_ComboQuestList;
  Quests m_AmorFatiComboQuestList;
  Quests m_CompleteAmorFatiComboQuestList;
  Quests m_CombeNationQuestList;
};

}  // namespace skewer
