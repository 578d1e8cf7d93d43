/*
 * Writes ready-made text into the score and best-combo labels. Each setter also plays a punch on
 * its label's node, while the first "0" appears without one.
 */
#include "gameplay/hud/text_counters.h"

#include "ui/common/punch.h"

namespace skewer {

void InGameScore::InitScoreUI() {
  if (!std::exchange(m_bInitalized, true)) m_ScoreText->text = "0";
}

void InGameScore::SetScore(std::string _amout) {
  m_ScoreText->text = std::move(_amout);
  Punch::Play(m_ScoreText->GetNode());
}

void BestComboUI::InitBestComboUI() {
  if (!std::exchange(m_bInitalized, true)) m_ComboText->text = "0";
}

void BestComboUI::SetCombo(std::string _combo) {
  m_ComboText->text = std::move(_combo);
  Punch::Play(m_ComboText->GetNode());
}

}  // namespace skewer
