/*
 * Moves an image's alpha between two limits, turning round at the end of each sweep.
 */
#include "lobby/frame/lobby_background.h"

#include "platform/ui.h"

namespace skewer {

void UILobbyBackground::OnCreate() {
  m_curImage = GetNode().Get<ui::Image>();
  m_bReduce = m_bReverse;
}

void UILobbyBackground::OnFrame() {
  m_fCurAlphaTime += Time::Delta();
  if (m_fCurAlphaTime >= m_fAlphaTimeLength) {
    m_fCurAlphaTime = 0;
    m_bReduce = !m_bReduce;
  }
  // With the default limits, a quarter into a falling sweep gives 1 - 0.25 = 0.75 and an alpha of
  // 0.725.
  const float share = m_fCurAlphaTime / m_fAlphaTimeLength;
  m_curImage->color = m_CurColor.WithAlpha(std::lerp(m_fAlphaMin, m_fAlphaMax, m_bReduce ? share : 1 - share));
}

}  // namespace skewer
