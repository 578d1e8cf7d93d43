/*
 * Animates the tap hint with two independent timers run in OnFrame: one swaps the picture on the
 * hands, the other has PlaceMarkers draw a new marker for each side. The markers start hidden, so
 * none shows until the first m_fFadeLenth has run out.
 */
#include "gameplay/hud/amor_fati_touch_ui.h"

#include "platform/random.h"

namespace skewer {

void AmorFatiTouchUI::OnCreate() {
  for (const auto& marker : m_TouchEffectPosLeftArr) marker->SetActive(false);
  for (const auto& marker : m_TouchEffectPosRightArr) marker->SetActive(false);
}

void AmorFatiTouchUI::OnFrame() {
  m_fCurrentTime += Time::Delta();
  if (m_fCurrentTime > m_fFadeLenth) {
    m_fCurrentTime = 0;
    PlaceMarkers();
  }

  m_fCurrentChangeTime += Time::Delta();
  if (m_fCurrentChangeTime > m_fChangeTimeLength) {
    m_fCurrentChangeTime = 0;
    // The index wraps by the number of pictures, so m_HandSprite needs at least one.
    m_iSpriteIndex = (m_iSpriteIndex + 1) % m_HandSprite.size();
    for (const auto& hand : m_HandImage) hand->sprite = m_HandSprite[m_iSpriteIndex];
  }
}

void AmorFatiTouchUI::PlaceMarkers() {
  RandomStream& random = Random::Cosmetic();
  const auto show = [&](Node& marker) {
    marker.SetSize(Vec2{random.Range(200, 400), random.Range(60, 100)});
    marker.SetActive(true);
  };
  const auto hide = [&](Node& marker) {
    marker.SetSize(m_deffaultSize);
    marker.SetActive(false);
  };

  const int count = static_cast<int>(m_TouchEffectPosLeftArr.size());
  const int left = random.Range(0, count);
  // Drawn over the right side's own length, so it can pass count when that side is longer; then,
  // or when it equals left, no right marker is switched on.
  const int right = random.Range(0, static_cast<int>(m_TouchEffectPosRightArr.size()));
  for (int i = 0; i < count; ++i) {
    if (i == left) {
      show(*m_TouchEffectPosLeftArr[i]);
    } else if (i == right) {
      show(*m_TouchEffectPosRightArr[i]);
    } else {
      hide(*m_TouchEffectPosLeftArr[i]);
      hide(*m_TouchEffectPosRightArr[i]);
    }
  }
}

}  // namespace skewer
