/*
 * Checks the display laid over a running game: time gauge, combo and rank digits, reactions,
 * danger warning and pause panel. The fixture loads the game and stops the regular volleys. The
 * tests set the clock, the score or an effect directly, let the driver pass frames and read
 * sprites, colours and positions from the scene. RunShortOfTime is the shared way into the danger
 * state, a vignette together with a looping sound, and several tests check what ends it.
 */
#include "framework/game_manager.h"
#include "framework/sound/sound_manager.h"
#include "gameplay/camera/camera_handle.h"
#include "gameplay/fever/amor_fati.h"
#include "gameplay/fever/event_manager.h"
#include "gameplay/hud/combo_number.h"
#include "gameplay/hud/gauge_bar.h"
#include "gameplay/hud/hit_effects.h"
#include "gameplay/hud/in_game_ui.h"
#include "gameplay/hud/level_ui.h"
#include "gameplay/hud/stab_effect_ui.h"
#include "gameplay/score/score_and_combo_manager.h"
#include "platform/audio.h"
#include "platform/ui/button.h"
#include "support/in_game_test.h"

namespace skewer {
namespace {

class Hud : public InGameTest {
 protected:
  Hud() {
    LoadGame();
    StopVolleys();
  }

  static InGameUI& Widgets() { return Root().UI().InGame(); }
  // Hidden widgets are found too, so a picture can be read while its panel is closed. The first
  // match is used.
  static const ui::Image& Picture(std::string_view path) {
    return Scenes::FindNodes(path, Search::All).at(0)->Get<ui::Image>();
  }
  // The effect source also plays other sounds; looping is what marks the warning.
  static bool WarningSounds() {
    const AudioSource& source = *Game().SoundManager().m_effectSoundSource;
    return source.IsPlaying() && source.Loops();
  }

  // Starts just under the six seconds at which the gauge turns red. A failed ASSERT leaves only
  // this helper, and the calling test goes on.
  void RunShortOfTime() {
    Clock().CurrentRunningTime = 5.9f;
    Drive().Until("Vignette", 1);
    ASSERT_TRUE(WarningSounds());
  }
};

TEST_F(Hud, TheGaugeChangesColourAndItsMarkerRidesTheFill) {
  GaugeBar& gauge = Widgets().Gauge();
  const Rect bar = gauge.gaugeBar->GetNode().WorldRect();
  // The limits are 60 and 20 percent of the 30 seconds, and a limit itself keeps the better
  // colour: 18 is still green and 6 still gold.
  for (const auto& [time, picture] : {std::pair{30.0f, "gauge_green"},
                                      {18, "gauge_green"},
                                      {17.9f, "gauge_gold"},
                                      {6, "gauge_gold"},
                                      {5.9f, "gauge_red"},
                                      {0, "gauge_red"}}) {
    gauge.ApplyGaugeBar(time, 30);
    EXPECT_EQ(gauge.gaugeBar->sprite->name, picture) << time;
    EXPECT_NEAR(gauge.RecoverHealthRect->WorldPosition().x, bar.At({time / 30, 0}).x, gauge.GaugeBarOffset) << time;
  }

  Clock().CurrentRunningTime = 10;
  Clock().AddAmorFatiTime(5);
  EXPECT_FLOAT_EQ(Picture("FeverBonus").fillAmount, 0.5f);
  // Starting the transfer shows both marks for a short while: they are visible after 0.5 seconds
  // and gone after 1.1.
  Clock().AmorFatiAddTimeStart();
  Drive().Wait(0.5f);
  EXPECT_TRUE(Drive().IsVisible("Gauge/Recover") && Drive().IsVisible("FeverBonus"));
  Drive().Wait(0.6f);
  EXPECT_FALSE(Drive().IsVisible("Gauge/Recover") || Drive().IsVisible("FeverBonus"));

  gauge.Level().LevelUP(9);
  gauge.Level().LevelUP(10);
  EXPECT_EQ(Picture("Level/Number").sprite->name, "level_10");
  EXPECT_TRUE(Drive().IsVisible("LastLevelMark"));
}

TEST_F(Hud, TheComboIsGroupedAndCentred) {
  ComboNumber& combo = Widgets().Combo();
  // Zero comes after the longest number, so digits left over from 120,045 would show up in the
  // text.
  for (const auto& [number, expected] :
       {std::pair{7, "7"}, {305, "305"}, {1234, "1,234"}, {120045, "120,045"}, {0, "0"}}) {
    combo.GetCombo(ScoreAndComboManager::GetInToList(number));
    const auto slots = combo.m_ComboNumberParentRect->FindAllBelow<ui::Image>();
    std::string shown;
    for (const auto& slot : slots) {
      // A picture's name ends in its digit, except for the comma. Slots without a sprite are
      // unused and skipped.
      if (slot->sprite) shown += slot->sprite->name == "digit_comma" ? ',' : slot->sprite->name.back();
    }
    EXPECT_EQ(shown, expected);
    // The used slots fill from the front, so "1,234" spans slots 0 to 4. The mean of the two outer
    // positions must be the centre.
    const float ends =
        slots.front()->GetNode().WorldPosition().x + slots[shown.size() - 1]->GetNode().WorldPosition().x;
    EXPECT_NEAR(ends / 2, combo.m_ComboNumberCenterRect->WorldPosition().x, 0.1f);
  }
  combo.GetCombo(std::nullopt);
  EXPECT_FALSE(Drive().IsVisible("ComboParent"));
}

TEST_F(Hud, AScoreBandGivesTheDigitsOfItsRank) {
  ScoreAndComboManager& score = Field().ScoreCenter();
  // The band runs from 100 to 200 for rank 12. A score of zero lies outside and gives no digits,
  // while the upper limit of 200 still counts.
  score.AddRankData({200, 100, 12});
  EXPECT_THAT(score.GetRankData(), testing::IsEmpty());
  score.AddScore(200);
  EXPECT_THAT(score.GetRankData(), testing::ElementsAre(1, 2));
}

TEST_F(Hud, ReactionsComeFromFixedPoolsKeepApartAndWaitOutAPause) {
  StabEffectUI& effects = *Scenes::Find<StabEffectUI>();
  // Six hits are sent to a pool of five, and the sixth must neither add a widget nor displace the
  // first.
  for (int i = 0; i < 6; ++i) effects.HitEffectActive({2.3f * float(i) - 6, 2}, Vec2(0), 0, {});
  const auto praise = Scenes::FindAll<HitEffect_Smile>();
  ASSERT_EQ(praise.size(), 5);
  // One world unit is 48 canvas units here, so (-6, 2) becomes (-288, 96).
  EXPECT_EQ(praise[0]->GetNode().Child("Text").WorldPosition(), Vec2(-288, 96));
  // The hits are only 2.3 units apart, so neighbouring words need different heights to stay
  // legible.
  for (int i = 1; i < 5; ++i) EXPECT_NE(praise[i]->WordsAt().y, praise[i - 1]->WordsAt().y);
  for (int i = 0; i < 6; ++i) effects.MissEffectActive(Vec2(0));

  Game().SetPause(true);
  Drive().Wait(2);
  // The two seconds waited under the pause must not use up any lifetime: five praises and five
  // misses remain. Afterwards they run out, and the pool can serve a new miss.
  EXPECT_EQ(Scenes::FindAll<HitWidget>().size(), 10);
  Game().SetPause(false);
  Drive().Wait(1);
  EXPECT_EQ(Scenes::FindAll<HitWidget>().size(), 0);
  effects.MissEffectActive(Vec2(0));
  EXPECT_EQ(Scenes::FindAll<HitEffect_Sad>().size(), 1);
}

TEST_F(Hud, OnlyKoreanHasPicturesOfItsOwn) {
  for (const auto& [language, set] : {std::pair{KOR, std::string("ko")}, {RUSSIA, "en"}}) {
    Game().ChangeLanguege(language);
    // The game is loaded again after the change, so the scene is built in the new language.
    // Russian gets translated text but the English pictures.
    LoadGame();
    Scenes::Find<StabEffectUI>()->MissEffectActive(Vec2(0));
    EXPECT_EQ(Picture("Letter1").sprite->name, "fever_" + set + "_1");
    EXPECT_EQ(Picture("Banner/Word").sprite->name, "party_word_" + set);
    EXPECT_THAT(Picture("Motion/Word").sprite->name, testing::StartsWith("miss_" + set));
    Drive().Expect(language == KOR ? "콤보" : "Комбо");
  }
}

TEST_F(Hud, TheWarningPulsesUntilAShakeEndsIt) {
  RunShortOfTime();
  std::vector<float> alphas;
  // Sixty frames are sampled so that both ends of the pulse, 0.46 and 0.58, are among the values.
  for (int frame = 0; frame < 60; ++frame) {
    Drive().RunFrames();
    alphas.push_back(Picture("Vignette").color.a);
  }
  EXPECT_NEAR(std::ranges::min(alphas), 0.46f, 0.02f);
  EXPECT_NEAR(std::ranges::max(alphas), 0.58f, 0.02f);

  const Node& camera = Root().CameraHandler().GetNode();
  Root().CameraHandler().CamShake();
  Drive().RunFrames(2);
  // The pause comes in the middle of the shake. The camera must hold its displaced position for
  // the whole second and return exactly to zero after the resume.
  Game().SetPause(true);
  Drive().RunFrames();
  const Vec2 shaken = camera.Position();
  Drive().Wait(1);
  EXPECT_NE(shaken, Vec2(0));
  EXPECT_EQ(camera.Position(), shaken);
  Game().SetPause(false);
  Drive().Wait(1);
  EXPECT_EQ(camera.Position(), Vec2(0));
  EXPECT_FALSE(Drive().IsVisible("Vignette") || WarningSounds());
}

TEST_F(Hud, AFeverShowsNoDanger) {
  RunShortOfTime();
  Root().EventManager().AmorFatiEvent().MustActiveAmorFati();
  // The shake comes right after the fever's start, while time is still short, and the vignette
  // must be gone all the same.
  Root().CameraHandler().CamShake();
  Drive().RunFrames();
  EXPECT_FALSE(Drive().IsVisible("Vignette"));
}

TEST_F(Hud, ThePauseStopsTheClockAndEveryWayOutRestoresItsButton) {
  // The pause button itself, the back key and the resume button must have the same effect.
  const std::function<void()> waysOut[] = {[&] { Drive().Tap("PauseButton"); }, [&] { Drive().Back(); },
                                           [&] { Drive().Tap("ResumeButton"); }};
  for (const auto& resume : waysOut) {
    // With a stick ready to fire, a tap that passed through the panel would use it up; the flag is
    // checked again at the end of the round.
    Field().CanStab = true;
    Drive().Tap("PauseButton");
    const float time = Clock().CurrentTime();
    Drive().Wait(1);
    EXPECT_EQ(Clock().CurrentTime(), time);
    EXPECT_NE(Picture("PauseButton").color, Color::White());
    resume();
    Drive().Wait(0.5f);
    EXPECT_LT(Clock().CurrentTime(), time);
    EXPECT_EQ(Picture("PauseButton").color, Color::White());
    EXPECT_FALSE(Drive().IsVisible("PausePanel"));
    EXPECT_TRUE(Field().CanStab) << "no tap fired a stick";
  }

  // With less than a second left the pause is refused and the game runs on to its result, where
  // the back key must not pause either.
  Clock().CurrentRunningTime = 0.9f;
  Drive().Tap("PauseButton");
  EXPECT_FALSE(Game().IsPause());
  Drive().Until("ResultScene", 2);
  Drive().Back();
  EXPECT_FALSE(Game().IsPause());
}

TEST_F(Hud, LeavingFromThePauseSilencesTheWarning) {
  RunShortOfTime();
  Drive().Tap("PauseButton");
  Drive().Wait(0.3f);
  Drive().Tap("LeaveButton");
  Drive().Until("LobbyScene");
  // Leaving skips the resume, yet both the pause and the looping sound must have ended by the time
  // the lobby is up.
  EXPECT_FALSE(Game().IsPause() || WarningSounds());
}

TEST(Letterbox, LeavesBarsOnTheLongSides) {
  const Rect wide = CameraHandle::Letterbox({2400, 1080});
  // On 2400 by 1080 a 16:9 picture is 1920 wide, 0.8 of the screen, which leaves 0.1 on each side.
  // Distances cannot be negative, so a sum near zero proves both corners.
  EXPECT_NEAR(Distance(wide.min, {0.1f, 0}) + Distance(wide.max, {0.9f, 1}), 0, 1e-5f);
  const Rect tall = CameraHandle::Letterbox({1024, 768});
  // On 1024 by 768 the picture is 576 high, 0.75 of the screen, so the bars above and below take
  // 0.125 each.
  EXPECT_NEAR(Distance(tall.min, {0, 0.125f}) + Distance(tall.max, {1, 0.875f}), 0, 1e-5f);
}

}  // namespace
}  // namespace skewer
