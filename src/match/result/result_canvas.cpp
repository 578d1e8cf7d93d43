/*
 * Orders the two result panels: a match goes through its own panel first, while a single game
 * opens the personal result directly.
 */
#include "match/result/result_canvas.h"

#include "gameplay/in_game_manager.h"
#include "match/result/match_result_panel.h"
#include "match/result/result_panel.h"

namespace skewer {

void UIResultCanvas::ShowFirstPanel() {
  if (!InMatch()) return m_UIReslutPanel->SetUp();
  // The match panel judges the match first.
  m_UIMatchResultPanel->SetUp();
  // Settled while the match panel is still up, so leaving early loses no records.
  m_UIReslutPanel->Settle();
}

void UIResultCanvas::OnCloseMatchPanel() { m_UIReslutPanel->SetUp(); }

void UIResultCanvas::SettleEarly() {
  // Repeats nothing if the scene has started, since the panels' SetUp and Settle return after
  // their first run.
  ShowFirstPanel();
  if (m_UIMatchResultPanel->GetNode().IsActive()) m_UIMatchResultPanel->OnClickComfirm();
  m_UIReslutPanel->CreditGold();
}

}  // namespace skewer
