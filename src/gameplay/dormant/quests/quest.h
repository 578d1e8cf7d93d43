#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "data/game_types.h"

namespace skewer::QuestSpace {

// One goal of a game, with its reward and its texts in thirteen languages.
class Quest {
 public:
  enum EQuest_type { Score, Combo, AmorFatiCombo, Combination };

  // The last goal that is not 0 decides its type, in the order of EQuest_type.
  Quest(int id, int RewardItemID, int combo, int amorFatiCombo, int score, std::vector<int> combe);

  int QuestID() const { return m_QuestID; }
  int QuestRewordItemID() const { return m_QuestRewardItemID; }
  EQuest_type EQuestType() const { return m_eQuestType; }
  int QuestScore() const { return m_iQuestScore; }
  int QuestCombo() const { return m_iQuestCombo; }
  int QuestAmorFatiCombo() const { return m_iQuestAmorFatiCombo; }
  const std::vector<int>& QuestCombeNation() const { return m_ItemCombenationID; }

  // A code that is none of the game's languages means English.
  const std::string& GetQuestName(GAME_LANGUEGE eType) const { return m_texts[Column(eType)].name; }
  const std::string& GetQuestNameSub(GAME_LANGUEGE eType) const { return m_texts[Column(eType)].subName; }
  const std::string& GetQuestDisc(GAME_LANGUEGE eType) const { return m_texts[Column(eType)].description; }
  void SetQuestName(std::string name, GAME_LANGUEGE eType) { m_texts[Column(eType)].name = std::move(name); }
  void SetQuestNameSub(std::string name, GAME_LANGUEGE eType) { m_texts[Column(eType)].subName = std::move(name); }
  void SetQuestDisc(std::string name, GAME_LANGUEGE eType) { m_texts[Column(eType)].description = std::move(name); }

  // Each marks it completed when it answers true.
  bool IsCompleteScore(int value) { return CompleteIf(value >= m_iQuestScore); }
  bool IsCompleteCombo(int value) { return CompleteIf(value >= m_iQuestCombo); }
  bool IsCompleteAmorFatiQuest(int combo) { return CompleteIf(combo >= m_iQuestAmorFatiCombo); }
  // The ids must hold its whole combination, in any order. Those that match are moved to their front.
  bool IsCompleteCombenamtion(std::span<int> ids);

  bool Complete = false;

 private:
  struct Texts {
    std::string name;
    std::string subName = "???";
    std::string description;
  };

  static constexpr std::array kLanguages{ENG,   KOR,     JAP,      CHI_SIMPLE, CHI_TRANDIONAL, VIETNAM,  RUSSIA,
                                         SPAIN, GERMANY, THAILAND, ITALIA,     PORTUGAL,       INDONESIA};

  static std::size_t Column(GAME_LANGUEGE language);
  bool CompleteIf(bool reached);

  int m_QuestID;
  int m_QuestRewardItemID;
  int m_iQuestScore;
  int m_iQuestCombo;
  int m_iQuestAmorFatiCombo;
  std::vector<int> m_ItemCombenationID;
  EQuest_type m_eQuestType = Score;
  std::array<Texts, kLanguages.size()> m_texts;
};

}  // namespace skewer::QuestSpace
