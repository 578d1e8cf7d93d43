#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/scene.h"
#include "services/backend/back_end_ranking.h"

namespace skewer {

class UILanguageText;

// One board: its top three, as cards and on the podium, and the player with those around them.
class UIRankList final : public Component {
 public:
  static constexpr int kTopCount = 3;
  // How many neighbours are read on each side of the player.
  static constexpr int kGap = 4;

  // A hook for set-up; the list finds its cards and figures each time it fills them.
  void Init() {}
  // Empties the list, drops whatever it was still waiting for, and reads the board of that column. The action runs
  // once, when all that could be read has been drawn.
  void Setup(const std::string& column, Completion<> finishedAction);

  void GetTopRankDatas();
  void GetETCRankDatas();
  void SetupTopRank();
  void SetupETCRank();
  void SetupRankCharacters();

  Ref<Node> m_contentTR;
  // The parents of the figures and of the two sets of cards, best first.
  Ref<Node> m_rankCharacterTR;
  Ref<Node> m_topRankListTR;
  Ref<Node> m_etcRankListTR;
  // Stands in for the cards around the player when there are none, and says why.
  Ref<Node> m_noteTR;
  Ref<UILanguageText> m_noteText;

 protected:
  void OnCreate() override { Init(); }
  void OnFrame() override;

 private:
  using Entries = std::vector<BackEndRankDetailData>;

  Completion<> InThisRun(Action action) const { return {m_run.get(), std::move(action)}; }
  void ChooseBoard(const std::string& column);
  void HandOut(const Node& views, const Entries& entries, bool& finished);
  // Stops with what has arrived so far.
  void GiveUp(const char* reasonKey);
  Completion<> GiveUpOnFailure();
  void ShowNote(const char* textKey);

  // Owns the requests of the latest Setup.
  std::unique_ptr<Scope> m_run = std::make_unique<Scope>();
  std::optional<BackEndRankListData> m_curRankListData;
  Entries m_topRankDetailData;
  Entries m_etcRankDetailData;
  bool m_bIsSetupTopRank = false;
  bool m_bIsSetupETCRank = false;
  bool m_bIsSetupRankCharacter = false;
  Completion<> m_finishedAciton;
};

}  // namespace skewer
