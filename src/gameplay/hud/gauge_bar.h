#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/game_types.h"
#include "gameplay/game_state.h"
#include "platform/scene.h"
#include "platform/ui/image.h"

namespace skewer {

class AmorFatiTouchUI;
class Animator;
class LevelUI;

// Shows the time left with its two previews, and the five fever letters, which also count the fever down. It keeps
// no time of its own: the clock and the fever tell it everything.
class GaugeBar : public Component {
 public:
  Ref<ui::Image> gaugeBar;
  // For 60 % and more, 20 % and more, and less.
  std::array<const Sprite*, 3> GaugeSprites{};
  Ref<ui::Image> RecoverGaugeBarImage;
  Ref<ui::Image> AmorFatiRecoverGaugeBarImage;

  // The marker on the end of the fill, the part of the bar's width that it does not travel, and its glow.
  Ref<Node> RecoverHealthRect;
  float GaugeBarOffset = 0;
  Ref<ui::Image> RecoverGaugeEffect;
  float RecoverGaugeEffectAlphaSpeed = 1;
  float RecoverGaugeEffectAlphaMinValue = 0;
  float RecoverGaugeEffectAlphaMaxValue = 1;

  // The letters, and over each an additive image that makes it flash.
  std::vector<Ref<ui::Image>> AmorFatis;
  std::vector<Ref<ui::Image>> m_WhiteFlashes;
  // The plain letters, then their flash variants.
  std::vector<std::string> m_strKorAmorSprites;
  std::vector<std::string> m_strEngAmorSprites;
  float m_fWhiteFlashLength = 1;
  Template m_AmorFatiStarEffectObj;
  Ref<Animator> m_AmorFatiGaugeBarAni;
  // The letters blink from `m_fDelayAmorFatiEffect` into the fever until `m_fOffsetTime` after its playing part.
  float m_fDelayAmorFatiEffect = 1;
  float m_fOffsetTime = 1;
  float m_fAmorFatiSwapEffectTime = 0.3f;

  LevelUI& Level();
  void GaugeBarInit();
  void SetLanguage(GAME_LANGUEGE eType);

  static float GetWidthAmount(float time, float _totalRunnigTime) { return time / _totalRunnigTime; }
  void ApplyGaugeBar(float time, float _totalRunningTime);

  // While bonus time flows in. Its alpha changes by `perValue` a second, upwards with `checkAlpha`.
  void ActiveReCoverGaugeBar();
  void ReCoverGaugeBar(float time, float _totalRunningTime, float perValue, bool checkAlpha);
  void InActiveReCoverGaugeBar();
  void InActiveReCoverGaugeBar(bool _value) { RecoverGaugeBarImage->GetNode().SetActive(_value); }

  // Where the fill will reach with the time banked in the fever.
  void AmorFatiGaugeBarAdd(float time, float recoverTime, float _totalRunningTime);
  void ActiveAmorFatiReCoverGaugeBar() { AmorFatiRecoverGaugeBarImage->GetNode().SetActive(true); }
  void InActiveAmorFatiReCoverGaugeBar() { AmorFatiRecoverGaugeBarImage->GetNode().SetActive(false); }

  void ActiveAmroFatiUI(AMORFATI_TYPE eType);
  void ReleaseAmorFatiGaugeUI();

  void PlayAmorFatiGaugeBar();
  void StartAmorFatiEffectUI(float length) { StartRoutine(FadeInOutAmorFatiGaugeBar(length)); }
  void ReduceAmorFati(float time, float _totalRunningTime);
  void InActiveTouchTutorial();
  void PlayAmorFatiGaugeBarEnd() { ShowFeverLook(false); }

 protected:
  void OnCreate() override { GaugeBarInit(); }

 private:
  void Fill(ui::Image& bar, float fraction) const;
  void PlaceMarker(float fraction);
  void PulseGlow();

  int LetterCount() const { return static_cast<int>(AmorFatis.size()); }
  void LoadAmorFatiSprite(GAME_LANGUEGE eType);
  void SetLetterSprite(int idx, bool plain);
  void ChangeAmorFatiGaugeSprite(bool _value);
  void BurstStar(int idx);
  void ShowFeverLook(bool fever);
  Routine ActiveAmorFatiWord(int idx);
  Routine FadeInOutAmorFatiGaugeBar(float length);

  bool m_bInitalized = false;
  bool RecoverGaugeEffectUPAndDown = false;
  std::vector<const Sprite*> m_AmorFatisSprites;
  std::vector<Ref<Node>> m_ListAmorFatiStarClones;
  Ref<Node> GuidLine;
  Ref<AmorFatiTouchUI> amorFatiTouchUI;
  Ref<LevelUI> m_LevelUI;
};

}  // namespace skewer
