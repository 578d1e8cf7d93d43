/*
 * Swaps the level's picture with a punch and turns the effect node while the last level is
 * showing.
 */
#include "gameplay/hud/level_ui.h"

#include "ui/common/punch.h"

namespace skewer {

void LevelUI::LevelUP(int idx) {
  if (idx < 0 || idx >= std::ssize(m_Numbers)) return;
  // With five pictures, only index 4 counts as last.
  m_bLastRound = idx == std::ssize(m_Numbers) - 1;
  m_Effect->SetActive(m_bLastRound);
  NumberImage->sprite = m_Numbers[idx];
  Punch::Play(GetNode());
}

void LevelUI::OnFrame() {
  if (m_bLastRound) m_Effect->Rotate(m_fRotationSpeed * Time::Delta());
}

}  // namespace skewer
