/*
 * Fills one label each with a score or a combo, looking the label up on first use.
 */
#include "gameplay/dormant/older_counters.h"

namespace skewer {

void UIInGameScore::InitScore() {
  // SetScore may come before OnCreate; this check keeps the later call from putting "0" over its
  // text.
  if (m_ScoreText) return;
  m_ScoreText = GetNode().FindBelow<ui::Label>(Search::All);
  m_ScoreText->text = "0";
}

void UIInGameScore::SetScore(std::string _score) {
  InitScore();
  m_ScoreText->text = std::move(_score);
}

void UIInGameCombo::InitCombo() {
  if (m_ComboText) return;
  m_ComboText = GetNode().Child("CurrentCombo/Combo").Get<ui::Label>();
  m_ComboText->text = "0 콤보";
}

void UIInGameCombo::SetScore(std::string _score) {
  InitCombo();
  m_ComboText->text = std::move(_score);
}

}  // namespace skewer
