/*
 * Draws what the clock and the fever pass in: fractions of the total time become fills, a picture
 * and a marker position, while the letters run their flashes and blinks as routines. The bar's
 * fillAmount is shared state, since the bonus preview copies it after ApplyGaugeBar has set it.
 * GaugeBarInit has to come first, as it finds the tap hint and guide line, loads the letter
 * pictures and fills the pool of stars that other methods use.
 */
#include "gameplay/hud/gauge_bar.h"

#include "framework/game_manager.h"
#include "gameplay/clock/in_game_time_manager.h"
#include "gameplay/hud/amor_fati_touch_ui.h"
#include "gameplay/hud/in_game_resource_manager.h"
#include "gameplay/hud/level_ui.h"
#include "gameplay/in_game_manager.h"
#include "platform/animator.h"
#include "platform/random.h"
#include "ui/common/per_language.h"
#include "ui/common/punch.h"

namespace skewer {
namespace {

constexpr float kPlentyFraction = 0.6f;
constexpr float kShortFraction = 0.2f;
constexpr float kGlowTurningMargin = 0.01f;
constexpr int kStarMotionCount = 3;

}  // namespace

LevelUI& GaugeBar::Level() {
  // The fever hides it, and the level rises as the fever ends.
  if (!m_LevelUI) m_LevelUI = GetNode().FindBelow<LevelUI>(Search::All);
  return *m_LevelUI;
}

void GaugeBar::GaugeBarInit() {
  // Without the guard a second call would add another set of stars.
  if (std::exchange(m_bInitalized, true)) return;
  amorFatiTouchUI = GetNode().FindBelow<AmorFatiTouchUI>(Search::All);
  InActiveTouchTutorial();
  SetLanguage(Game().LANGUEGE());
  InActiveReCoverGaugeBar(false);
  InActiveAmorFatiReCoverGaugeBar();
  GuidLine = GetNode().Child("GuidLine");
  for (int i = 0; i < LetterCount(); ++i) {
    Node& star = Instantiate(m_AmorFatiStarEffectObj, m_AmorFatiGaugeBarAni->GetNode());
    star.SetActive(false);
    m_ListAmorFatiStarClones.emplace_back(star);
  }
}

// Loads the letter pictures for the language but leaves the letters as they are; they change at
// the next SetLetterSprite.
void GaugeBar::SetLanguage(GAME_LANGUEGE eType) {
  for (const auto& part : GetNode().FindAllBelow<LangaugeUI>(Search::All)) part->SetLanguage(eType);
  LoadAmorFatiSprite(eType);
}

// ---- The time

void GaugeBar::ApplyGaugeBar(float time, float _totalRunningTime) {
  const float fraction = GetWidthAmount(time, _totalRunningTime);
  Fill(*gaugeBar, fraction);
  PlaceMarker(Clamp01(fraction));
  PulseGlow();
}

void GaugeBar::Fill(ui::Image& bar, float fraction) const {
  // Of 60 seconds, 45 give 0.75 and the first picture, 30 give 0.5 and the second, 6 give 0.1 and
  // the third.
  bar.sprite = GaugeSprites[fraction >= kPlentyFraction ? 0 : fraction >= kShortFraction ? 1 : 2];
  bar.fillAmount = fraction;
}

void GaugeBar::PlaceMarker(float fraction) {
  const Node& bar = gaugeBar->GetNode();
  const float travel = bar.Size().x - GaugeBarOffset;
  RecoverHealthRect->SetActive(true);
  // A bar 700 wide with an offset of 12 leaves 688 of travel: -344 from its middle at 0, 344 at 1.
  RecoverHealthRect->SetLocalPosition(bar.LocalPosition() + Vec2(travel * (fraction - 0.5f), 0));
}

void GaugeBar::PulseGlow() {
  float& alpha = RecoverGaugeEffect->color.a;
  // Lerp closes in on its target without quite reaching it, so the glow turns 0.01 early: bounds
  // of 0.3 and 0.9 turn at 0.31 and 0.89.
  if (alpha - kGlowTurningMargin <= RecoverGaugeEffectAlphaMinValue) {
    RecoverGaugeEffectUPAndDown = true;
  } else if (alpha + kGlowTurningMargin >= RecoverGaugeEffectAlphaMaxValue) {
    RecoverGaugeEffectUPAndDown = false;
  }
  const float target = RecoverGaugeEffectUPAndDown ? RecoverGaugeEffectAlphaMaxValue : RecoverGaugeEffectAlphaMinValue;
  alpha = Lerp(alpha, target, Time::Delta() * RecoverGaugeEffectAlphaSpeed);
}

void GaugeBar::ActiveReCoverGaugeBar() {
  InActiveReCoverGaugeBar(true);
  RecoverGaugeBarImage->color.a = 1;
  RecoverGaugeBarImage->fillAmount = gaugeBar->fillAmount;
}

void GaugeBar::ReCoverGaugeBar(float time, float _totalRunningTime, float perValue, bool checkAlpha) {
  ApplyGaugeBar(time, _totalRunningTime);
  // Copied after ApplyGaugeBar, so it follows this frame's fill and not the last one's.
  RecoverGaugeBarImage->fillAmount = gaugeBar->fillAmount;
  float& alpha = RecoverGaugeBarImage->color.a;
  alpha = Clamp01(alpha + Time::Delta() * (checkAlpha ? perValue : -perValue));
}

void GaugeBar::InActiveReCoverGaugeBar() {
  RecoverGaugeBarImage->color.a = 0;
  InActiveReCoverGaugeBar(false);
}

void GaugeBar::AmorFatiGaugeBarAdd(float time, float recoverTime, float _totalRunningTime) {
  ActiveAmorFatiReCoverGaugeBar();
  Fill(*AmorFatiRecoverGaugeBarImage, GetWidthAmount(time + recoverTime, _totalRunningTime));
}

// ---- The letters

void GaugeBar::LoadAmorFatiSprite(GAME_LANGUEGE eType) {
  m_AmorFatisSprites = InGameResourceManager::Instance()->GetUISprites(eType, m_strKorAmorSprites, m_strEngAmorSprites);
}

void GaugeBar::SetLetterSprite(int idx, bool plain) {
  // With five letters, the third is at 2 when plain and at 7 in its flash variant.
  AmorFatis[idx]->sprite = m_AmorFatisSprites[plain ? idx : idx + LetterCount()];
}

void GaugeBar::ChangeAmorFatiGaugeSprite(bool _value) {
  for (int i = 0; i < LetterCount(); ++i) SetLetterSprite(i, _value);
}

void GaugeBar::ReleaseAmorFatiGaugeUI() {
  LoadAmorFatiSprite(Game().LANGUEGE());
  ChangeAmorFatiGaugeSprite(true);
  for (const auto& letter : AmorFatis) {
    letter->fillAmount = 1;
    letter->GetNode().SetActive(false);
  }
}

void GaugeBar::ActiveAmroFatiUI(AMORFATI_TYPE eType) {
  AmorFatis[eType]->GetNode().SetActive(true);
  Punch::Play(AmorFatis[eType]->GetNode());
  BurstStar(eType);
  StartRoutine(ActiveAmorFatiWord(eType));
}

void GaugeBar::BurstStar(int idx) {
  // Stars are not tied to letters: the first idle one is taken, and with all of them busy the
  // burst is dropped.
  const auto free = std::ranges::find_if(m_ListAmorFatiStarClones, [](const auto& star) { return !star->IsActive(); });
  if (free == m_ListAmorFatiStarClones.end()) return;

  // Copied by value into putAway, which runs after this method has returned.
  const Ref<Node> star = *free;
  star->SetActive(true);
  star->Get<Animator>().SetInteger("Effect", Random::Cosmetic().Range(0, kStarMotionCount));
  star->SetLocalPosition(AmorFatis[idx]->GetNode().LocalPosition());
  const auto putAway = [star] {
    star->SetActive(false);
    star->SetLocalPosition(Vec2(0));
  };
  InGameManager::Instance()->InGameTimeManager().AddFunc({this, putAway}, m_fWhiteFlashLength);
}

Routine GaugeBar::ActiveAmorFatiWord(int idx) {
  ui::Image& flash = *m_WhiteFlashes[idx];
  SetLetterSprite(idx, false);
  // Taken after the swap above, so the overlay fades out over the letter in its flash variant.
  flash.sprite = AmorFatis[idx]->sprite;
  for (float time = 0; time <= m_fWhiteFlashLength; time += Time::Delta()) {
    flash.color.a = 1 - time / m_fWhiteFlashLength;
    co_await NextFrame();
  }
  flash.sprite = nullptr;
  SetLetterSprite(idx, true);
}

// ---- The fever

void GaugeBar::PlayAmorFatiGaugeBar() {
  ShowFeverLook(true);
  amorFatiTouchUI->GetNode().SetActive(true);
}

// The tap hint is not part of this: InActiveTouchTutorial hides it separately.
void GaugeBar::ShowFeverLook(bool fever) {
  fever ? Level().HideLevelUI() : Level().ShowLevelUI();
  GuidLine->SetActive(!fever);
  m_AmorFatiGaugeBarAni->SetBool("IsAmorFati", fever);
}

void GaugeBar::InActiveTouchTutorial() { amorFatiTouchUI->GetNode().SetActive(false); }

Routine GaugeBar::FadeInOutAmorFatiGaugeBar(float length) {
  bool plain = false;
  float sinceSwap = 0;
  for (float time = 0; time <= length + m_fOffsetTime; time += Time::Delta()) {
    // sinceSwap also runs during the delay, so with the default times the first swap comes just
    // after 1 second, and later ones follow about 0.3 seconds apart.
    if (time > m_fDelayAmorFatiEffect && sinceSwap > m_fAmorFatiSwapEffectTime) {
      sinceSwap = 0;
      plain = !plain;
      ChangeAmorFatiGaugeSprite(plain);
    }
    sinceSwap += Time::Delta();
    co_await NextFrame();
  }
}

void GaugeBar::ReduceAmorFati(float time, float _totalRunningTime) {
  // With 5 of 10 seconds left and five letters this is 2.5: letters 0 to 2 stay on, and letter 2
  // is half full.
  const float lettersLeft = time / _totalRunningTime * static_cast<float>(LetterCount());
  const int draining = std::max(0, static_cast<int>(lettersLeft));
  if (draining >= LetterCount()) return;
  for (int i = 0; i < LetterCount(); ++i) AmorFatis[i]->GetNode().SetActive(i <= draining);
  AmorFatis[draining]->fillAmount = lettersLeft - static_cast<float>(draining);
}

}  // namespace skewer
