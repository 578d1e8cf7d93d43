/*
 * Tints the danger images in two ways: a single flash, set by AciveDangerousEffect and worn down
 * by calls to ApplyDangerousEffect, and a routine that pulses until InActiveDangerousEffect stops
 * it. Both write to the same images, so the last write is the one that shows.
 */
#include "gameplay/hud/dangerous_effect_ui.h"

#include "framework/game_manager.h"
#include "framework/sound/sound_manager.h"
#include "gameplay/in_game_manager.h"
#include "platform/ui/builder.h"

namespace skewer {
namespace {

constexpr const char* kPulse = "DangerousEffect";

bool InFever() { return InGameManager::Instance()->GAME_STATE == GAME_STATE_PARTY; }

}  // namespace

void DangerousEffectUI::AciveDangerousEffect() {
  if (InFever()) return;
  for (const auto& image : m_DangerousImage) {
    image->color = deffaultColor;
    image->GetNode().SetActive(true);
  }
}

void DangerousEffectUI::ApplyDangerousEffect(float perValue) {
  if (InFever()) return;
  for (const auto& image : m_DangerousImage) {
    // Counts down from the alpha that the image has now: at a perValue of 0.02 each call takes
    // 0.13, and 148 / 255 is gone after five.
    image->color = deffaultColor.WithAlpha(std::max(0.0f, image->color.a - m_fFadeSpeed * perValue));
  }
}

void DangerousEffectUI::ActiveDangerousTime(float /*length*/) {
  if (InFever()) return;
  Game().SoundManager().PlayEffectSound("Warning", true);
  RestartRoutine(DangerousEffect(), kPulse);
}

// Has no fever test, so a pulse begun before the fever can still be ended in it.
void DangerousEffectUI::InActiveDangerousEffect() {
  Game().SoundManager().StopLoopEffectSound();
  StopRoutine(kPulse);
  for (const auto& image : m_DangerousImage) image->GetNode().SetActive(false);
}

Routine DangerousEffectUI::DangerousEffect() {
  AciveDangerousEffect();
  float alpha = m_AlphaMax;
  bool rising = false;
  while (true) {
    alpha += Time::Delta() * (rising ? m_fDangerousTimeFadeSpeed : -m_fDangerousTimeFadeSpeed);
    // Turns only once a bound has been crossed, so alpha can overshoot by a frame's step. The 30 /
    // 255 between the bounds takes about 0.15 seconds each way at 0.8 a second.
    rising = rising ? alpha <= m_AlphaMax : alpha < m_AlphaMin;
    for (const auto& image : m_DangerousImage) image->color = deffaultColor.WithAlpha(alpha);
    co_await NextFrame();
  }
}

DangerousEffectUI& BuildDangerOverlay(ui::Builder parent) {
  const auto root = parent.Child("DangerousEffect");
  auto& overlay = root.Add<DangerousEffectUI>();
  overlay.m_DangerousImage = {root.Image("Vignette", "danger_vignette").Hidden()};
  return overlay;
}

}  // namespace skewer
