/*
 * Plays fevers and timed events in the loaded game and checks what they switch on, how long they
 * last and what they clean up. The fixture stops the regular volleys, so the letter tests hang
 * their own foods and stab them. Five different caught letters turn the game state from run to
 * party, and the end of the fever turns it back. Reading the sounds also clears them, so a bare
 * call to Sounds discards the earlier ones before the step under test.
 */
#include "data/tables/item_tables.h"
#include "framework/game_manager.h"
#include "framework/sound/bgm_manager.h"
#include "gameplay/camera/camera_handle.h"
#include "gameplay/fever/amor_fati.h"
#include "gameplay/fever/black_hall.h"
#include "gameplay/fever/event_manager.h"
#include "gameplay/food/food_center.h"
#include "gameplay/food/new_food.h"
#include "gameplay/hud/gauge_bar.h"
#include "gameplay/hud/in_game_ui.h"
#include "gameplay/pacing/level_manager.h"
#include "gameplay/score/score_and_combo_manager.h"
#include "gameplay/stage_look/particle_system_object.h"
#include "gameplay/stage_look/stage_back_ground_effect.h"
#include "platform/audio.h"
#include "platform/particles.h"
#include "platform/skeleton.h"
#include "support/in_game_test.h"

namespace skewer {
namespace {

using testing::Contains;
using testing::Not;

class Celebrations : public InGameTest {
 protected:
  Celebrations() {
    LoadGame();
    StopVolleys();
  }

  static EventManager& Events() { return Root().EventManager(); }
  static AmorFati& Fever() { return Events().AmorFatiEvent(); }
  static StageBackGroundEffect& Scenery() { return Field().BackGroundEffect(); }
  static GaugeBar& Gauge() { return Root().UI().InGame().Gauge(); }

  // Draws the five letters as text, so "#.#.." means that the first and third are lit.
  static std::string LitLetters() {
    std::string lit;
    for (const auto& letter : Gauge().AmorFatis) lit += letter->GetNode().IsActive() ? '#' : '.';
    return lit;
  }

  static std::vector<std::string> Sounds() {
    std::vector<std::string> clips;
    for (const PlayedSound& sound : TakePlayedSounds()) clips.push_back(sound.clip);
    return clips;
  }

  // The fever decides which letter the food receives; the caller chooses only the place.
  NewFood& HangLetter(float x) {
    NewFood& food = HangFood({x, 0});
    Fever().GetAmorFatiUnit(food);
    return food;
  }

  // Measures in game time and includes the frame in which the condition first holds, so callers
  // compare with a tolerance.
  float SecondsUntil(const std::function<bool()>& condition) {
    const float start = Time::Now();
    Drive().Until(condition);
    return Time::Now() - start;
  }
};

TEST_F(Celebrations, LettersGoOutInOrderAndTheFifthCaughtStartsTheFever) {
  EXPECT_EQ(HangLetter(-6).eAmorFati, AMORFATI_1);
  NewFood& lost = HangLetter(-3);
  EXPECT_EQ(HangLetter(0).eAmorFati, AMORFATI_3);
  // Giving the food back uncaught frees its letter, the second, while the first and third are
  // caught by the stab.
  Field().FoodCenter().GiveBack(lost);
  Stab();
  EXPECT_EQ(LitLetters(), "#.#..");

  // The lowest free letter goes out first: the gap at 2 is filled, 3 is skipped as already caught,
  // and 4 follows.
  EXPECT_EQ(HangLetter(-6).eAmorFati, AMORFATI_2);
  EXPECT_EQ(HangLetter(-3).eAmorFati, AMORFATI_4);
  Stab();
  Fever().AddAmorFati(AMORFATI_4);
  EXPECT_FALSE(Fever().IsAmorFati) << "a letter counts once";

  EXPECT_EQ(HangLetter(0).eAmorFati, AMORFATI_5);
  // All five letters are now caught or hanging, so a further food gets none.
  EXPECT_EQ(HangLetter(3).eAmorFati, AMORFATI_NONE);
  Stab();
  EXPECT_EQ(Root().GAME_STATE, GAME_STATE_PARTY);
  EXPECT_EQ(LitLetters(), "#####");
}

TEST_F(Celebrations, AFeverRunsItsCourseAndPaysOutAfterwards) {
  GasItemData gas;
  GasLevelPerData level;
  level.bonus_AmorParty = 2;
  Scenery().EquipFuel(&gas, &level);
  // The equipped fuel lengthens the fever by its bonus of two seconds.
  const float length = Fever().AmorFatiTimeLength + 2;
  Clock().CurrentRunningTime = 10;
  // An event is already running, so the fever has to end it and hide its background. Another event
  // requested during the fever, further down, must leave the party state alone.
  Events().ActiveMultipleEvent();
  Sounds();

  Fever().MustActiveAmorFati();
  EXPECT_FALSE(Events().IngEvent);
  EXPECT_FALSE(Scenery().multiPleBackPerent->IsActive());
  EXPECT_FALSE(Drive().IsVisible("Gauge/Level"));
  EXPECT_THAT(Sounds(), testing::ElementsAre("Fever_Start"));
  Events().ActiveMultipleEvent();
  EXPECT_EQ(Root().GAME_STATE, GAME_STATE_PARTY);

  const float start = Time::Now();
  // The taps alternate between the two sides, and each of the ten must count towards the combo.
  for (int tap = 0; tap < 10; ++tap) Drive().TapAt({tap % 2 ? 200 : -200, 0});
  Drive().Until([&] { return Fever().CurrentAmorFatiRunnigTime <= length / 2; });
  EXPECT_THAT(Sounds(), Contains("Tavvel_BGM_AmorFever"));
  // The letters double as the fever's countdown. At half time 2.5 of the five remain, so two are
  // full and the third is half filled.
  EXPECT_EQ(LitLetters(), "###..");
  EXPECT_NEAR(Gauge().AmorFatis[2]->fillAmount, 0.5f, 0.1f);
  EXPECT_EQ(Field().ScoreCenter().m_iCurrentCombo, 10);
  EXPECT_TRUE(Drive().IsVisible("TapHint"));

  Drive().Until([] { return Fever().PlayingEnd(); });
  EXPECT_NEAR(Time::Now() - start, length, 0.4f);
  EXPECT_FALSE(Drive().IsVisible("TapHint"));
  // A tap during the closing phase must not bring out another food.
  Drive().TapAt({200, 0});
  EXPECT_EQ(FoodsInUse(), 0);
  // The game clock stood still throughout the fever and still shows the 10 set at the start.
  EXPECT_EQ(Clock().CurrentTime(), 10);

  EXPECT_NEAR(SecondsUntil([] { return Root().GAME_STATE == GAME_STATE_RUN; }), 1.7f, 0.15f);
  EXPECT_THAT(Sounds(), testing::IsSupersetOf({"Energy_Recharge", "Tavvel_BGM_InGame"}));
  EXPECT_EQ(LitLetters(), ".....");
  EXPECT_EQ(Root().LevelManager().m_CurrentLevel, 1);
  EXPECT_EQ(Scenery().m_BackGroundRenderer->sprite->name, "bg_stage_2");
  Drive().Until([] { return !Clock().CheckReCoverTime(); });
  // What the fever earned reaches the clock only after play has resumed: 10 grows to 10.5 once the
  // refill has finished.
  EXPECT_NEAR(Clock().CurrentTime(), 10.5f, 0.05f);
  EXPECT_EQ(HangLetter(0).eAmorFati, AMORFATI_1);
}

TEST_F(Celebrations, GulpsBeyondThePoolAreSilentAndAFeversEndFreesThemAll) {
  // Inactive objects are searched as well, since a particle object may be marked as used whatever
  // its visibility.
  const auto inUse = [] {
    return std::ranges::count(Scenes::FindAll<ParticleSystemObject>(Search::All), true, &ParticleSystemObject::IsUsing);
  };
  Fever().MustActiveAmorFati();
  Drive().Until([] { return Fever().CurrentAmorFatiTime < 0.5f; });
  // Fifty gulps take the whole pool. Their sounds are discarded after a frame, so that the list
  // can show whether the fifty-first makes one.
  for (int i = 0; i < 50; ++i) Scenery().blackHall->ActiveEffectParticle(Vec2(0));
  Drive().RunFrames();
  Sounds();
  Scenery().blackHall->ActiveEffectParticle(Vec2(0));
  EXPECT_THAT(Sounds(), testing::IsEmpty());
  EXPECT_EQ(inUse(), 50);
  Drive().Until([] { return !Fever().IsAmorFati; });
  EXPECT_EQ(inUse(), 0);
}

TEST_F(Celebrations, AnEventLastsItsTimeAndOneRightAfterItKeepsItsRain) {
  const auto dancing = [] { return Scenes::FindNode("Dancers/Row") != nullptr; };
  GasItemData gas;
  GasLevelPerData level;
  level.bonus_X5Time = 2;
  Scenery().EquipFuel(&gas, &level);

  Events().ActiveMultipleEvent();
  Drive().Wait(1);
  EXPECT_TRUE(dancing());
  Sounds();
  Events().ActiveMultipleEvent();
  // An event requested while one is running is ignored, so its popup sound must not be heard.
  EXPECT_THAT(Sounds(), Not(Contains("UI_Popup_Perfect")));
  // The bonus adds two seconds and one has already passed, which leaves the base length plus one.
  EXPECT_NEAR(SecondsUntil([] { return Root().GAME_STATE == GAME_STATE_RUN; }), Events().EventTimeLength + 1, 0.3f);
  EXPECT_FALSE(Drive().IsVisible("Banner"));

  Drive().Wait(0.5f);
  // Half a second after the first event its clean-up may still be under way. It must not stop or
  // fade the rain that belongs to the new one.
  Events().ActiveMultipleEvent();
  Drive().Wait(2);
  EXPECT_GT(Scenery().m_MultiPleParticleRainBack->ParticleCount(), 0);
  EXPECT_EQ(Scenery().m_MultiPleParticleRainBack->material.color, Color::White());

  Drive().Until([&] { return !dancing(); });
  Root().InGameResult();
  Drive().RunFrames(2);
  EXPECT_FALSE(dancing()) << "they do not come back to leave again";
}

TEST_F(Celebrations, TheGlowFollowsTheFeverOnlyWhileItIsOn) {
  const CameraGlow& glow = *Scenes::Find<CameraGlow>();
  const CameraGlow::Settings normal = glow.settings;
  // Asking for the effect outside a fever changes nothing, so the settings must still equal the
  // copy taken above.
  Root().CameraHandler().ActiveAmorFatiCameraEffect();
  EXPECT_EQ(glow.settings, normal);

  Root().UI().InGame().ChangeGlow();
  Fever().MustActiveAmorFati();
  EXPECT_EQ(glow.settings.intensity, 1.8f);
  Drive().Until([] { return !Fever().IsAmorFati; });
  EXPECT_EQ(glow.settings, normal);
}

TEST_F(Celebrations, TheOlderMusicPlayerStartsTheFeversTrackAfterItsFanfare) {
  BGMManager& older = Game().BGM();
  older.PlayAmorFatiBGMSound();
  // The track waits about a second for the fanfare: nothing plays at 0.9 seconds, and the clip is
  // set by 1.1.
  Drive().Wait(0.9f);
  EXPECT_FALSE(older.m_Audio->IsPlaying());
  Drive().Wait(0.2f);
  EXPECT_EQ(older.m_Audio->Clip(), older.FindClip("Tavvel_BGM_AmorFever"));
}

}  // namespace
}  // namespace skewer
