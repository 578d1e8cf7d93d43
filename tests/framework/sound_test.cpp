/*
 * Checks which sounds are played, and at what volume, as the stored switches for music, effects
 * and vibration change. It covers SoundManager and two older players, BGMManager and
 * AudioController. The tests act on a player, let frames pass where timing matters and then take
 * the list of played sounds. Taking it empties it, so each check sees only what came after the one
 * before.
 */
#include "framework/sound/audio_controller.h"
#include "framework/sound/bgm_manager.h"
#include "framework/sound/sound_manager.h"
#include "platform/audio.h"
#include "support/managers_test.h"

namespace skewer {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Sound = ManagersTest;

TEST_F(Sound, EffectsThatWereOffAtLaunchSoundOnceSwitchedOnAndOnceAFrame) {
  sound_options::Set(sound_options::kEffects, false);
  Game().SoundManager().Init();
  PlayClick();
  // The frame boundary separates the first click, recorded at volume 0, from those that follow. Of
  // the two later clicks, both in one frame, only one is recorded.
  driver.RunFrames();
  sound_options::Set(sound_options::kEffects, true);
  PlayClick();
  PlayEffect("Fever_Start");
  PlayClick();
  EXPECT_THAT(TakePlayedSounds(),
              ElementsAre(PlayedSound{"UI_Button", 0}, PlayedSound{"UI_Button", 1}, PlayedSound{"Fever_Start", 1}));
}

TEST_F(Sound, MusicFollowsItsSwitchFromTheNextTrackAndSurvivesAnUnknownName) {
  SoundManager& sound = Game().SoundManager();
  sound.PlayBGMSound("Tavvel_BGM_InGame");
  sound_options::Set(sound_options::kMusic, false);
  // An unknown name costs one fault and leaves the current track playing. That track also keeps
  // volume 1, since the switch counts only from the next track, which starts at 0.
  sound.PlayBGMSound("NoSuchTrack");
  EXPECT_EQ(driver.GetEngine().TakeFaults().size(), 1u);
  EXPECT_TRUE(sound.m_bgmSource->IsPlaying());
  EXPECT_EQ(sound.m_bgmSource->Volume(), 1);

  sound.PlayBGMSound("Tavvel_BGM_GameOver", false);
  EXPECT_THAT(TakePlayedSounds(),
              ElementsAre(PlayedSound{"Tavvel_BGM_InGame", 1, true}, PlayedSound{"Tavvel_BGM_GameOver", 0, false}));
}

TEST_F(Sound, ALoopedEffectGoesOnUntilItIsStopped) {
  SoundManager& sound = Game().SoundManager();
  // With one name in the list, the random pick is certain.
  sound.PlayEffectRandomSound({"Warning"}, true);
  driver.Wait(10);
  EXPECT_TRUE(sound.m_effectSoundSource->IsPlaying());
  sound.StopLoopEffectSound();
  EXPECT_FALSE(sound.m_effectSoundSource->IsPlaying());
}

TEST_F(Sound, TheOlderPlayersFollowTheStoredSwitches) {
  auto& own = Build([](Node& root) {
                root.Add<AudioController>(std::vector<std::string_view>{"Warning"});
              }).Get<AudioController>();
  BGMManager& older = Game().BGM();
  const auto playAll = [&] {
    own.RandomPlaySound();
    own.DelayPlaySound();
    older.PlayUIBGMSound();
    // Long enough for the delayed effect and for the looped track that follows the intro. The
    // expected order is the random effect, the intro, the delayed effect and then the loop.
    driver.Wait(6.1f);
    return TakePlayedSounds();
  };
  EXPECT_TRUE(older.IsVibration());
  EXPECT_THAT(playAll(), ElementsAre(PlayedSound{"Warning"}, PlayedSound{"Tavvel_BGM_Intro"}, PlayedSound{"Warning"},
                                     PlayedSound{"Tavvel_BGM_UI_02", 1, true}));

  older.BGMOff();
  EXPECT_FALSE(older.m_Audio->IsPlaying());
  // Switching on again goes straight to the looped track, without the intro.
  older.BGMOn();
  EXPECT_THAT(TakePlayedSounds(), ElementsAre(PlayedSound{"Tavvel_BGM_UI_02", 1, true}));

  for (const char* option : {"BGM", "EffectSound", "Option_Vibration"}) Preferences::SetInt(option, 0);
  // These players record nothing when switched off, unlike SoundManager, whose sounds are still
  // recorded at volume 0.
  EXPECT_THAT(playAll(), IsEmpty());
  EXPECT_FALSE(older.IsVibration());
}

TEST_F(Sound, TheOlderPlayerKnowsItsClips) {
  // Pairs each method with the one sound it must play; only the in-game music is expected to loop.
  const std::pair<void (BGMManager::*)(), PlayedSound> cases[] = {
      {&BGMManager::MultiPleBGMSound, {"UI_Popup_Perfect"}},
      {&BGMManager::PlayAmorFatiReCoverGaugeSound, {"Energy_Recharge"}},
      {&BGMManager::PlayGameOverSound, {"Tavvel_BGM_GameOver"}},
      {&BGMManager::PlayInGameBGMSound, {"Tavvel_BGM_UI", 1, true}},
  };
  for (const auto& [play, sound] : cases) {
    (Game().BGM().*play)();
    driver.RunFrames();
    EXPECT_THAT(TakePlayedSounds(), ElementsAre(sound));
  }
}

TEST_F(Sound, EachPlayerCanHaltItsLoop) {
  SoundManager& sound = Game().SoundManager();
  BGMManager& older = Game().BGM();
  auto& own = Build([](Node& root) { root.Add<AudioController>(); }).Get<AudioController>();
  own.m_LoopSoundClip = older.FindClip("Warning");
  // Answers in the order SoundManager, BGMManager, AudioController, after a wait, so that it tells
  // what lasts and not what has just begun.
  const auto playing = [&] {
    driver.Wait(5);
    return std::vector{sound.m_bgmSource->IsPlaying(), older.m_Audio->IsPlaying(),
                       own.GetNode().Get<AudioSource>().IsPlaying()};
  };
  sound.PlayBGMSound("Tavvel_BGM_InGame");
  older.PlayInGameBGMSound();

  // Two players are halted while the third starts, and then the other way round, so a switch that
  // acted on the wrong player would show.
  sound.TurnSwitchBGM(false);
  older.PauseLobbyBGM();
  own.LoopPlaySound();
  EXPECT_THAT(playing(), ElementsAre(false, false, true));
  sound.TurnSwitchBGM(true);
  older.ResumeLobbyBGM();
  own.LoopStopSound();
  EXPECT_THAT(playing(), ElementsAre(true, true, false));
}

}  // namespace
}  // namespace skewer
