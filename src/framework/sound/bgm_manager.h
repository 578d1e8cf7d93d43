#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/sound/sound_options.h"
#include "platform/scene/component.h"

namespace skewer {

class AudioClip;
class AudioSource;

// The older player of music and effects, with a clip list of its own. Its flags are the player's stored switches.
// What needs a clip does nothing without it.
class BGMManager final : public Component {
 public:
  bool IsOnBGM() const { return sound_options::IsOn(sound_options::kMusic); }
  bool IsOnSoundEffect() const { return sound_options::IsOn(sound_options::kEffects); }
  bool IsVibration() const { return sound_options::IsOn(sound_options::kVibration); }
  void SetIsOnBGM(bool on) { sound_options::Set(sound_options::kMusic, on); }
  void SetIsOnSoundEffect(bool on) { sound_options::Set(sound_options::kEffects, on); }
  void SetIsVibration(bool on) { sound_options::Set(sound_options::kVibration, on); }

  // Takes the source on its node for music, and its first child's for effects.
  void BGMInit();
  const AudioClip* FindClip(std::string_view name) const;

  // On the effect source.
  void PlayOneShotSound(const AudioClip* clip);
  void PlaySound(const AudioClip* clip);
  // On the music source.
  void LoopPlaySound(const AudioClip* clip) { LoopDelayPlaySound(clip, 0); }
  void LoopDelayPlaySound(const AudioClip* clip, float delay) { PlayMusic(clip, true, delay); }

  void MultiPleBGMSound();
  void PlayGameOverSound();
  void PlayInGameBGMSound();
  void PlayAmorFatiBGMSound();
  void PlayAmorFatiReCoverGaugeSound() { PlayOneShotSound(FindClip("Energy_Recharge")); }
  void PlayUIBGMSound();
  void PlayBtnClickSound() { PlayOneShotSound(FindClip("UI_Button")); }

  void PauseLobbyBGM();
  void ResumeLobbyBGM();
  // BGMOn brings back the track that BGMOff stopped, unless BGMRelease came between.
  void BGMOff();
  void BGMOn();
  void BGMRelease();
  // Hooks for the game's pause, through which the music plays on.
  void PauseBGM() {}
  void ContinueBGM() {}

  Ref<AudioSource> m_Audio;
  Ref<AudioSource> m_EffectAudio;
  std::vector<const AudioClip*> m_ArrSoundClips;

 private:
  void PlayMusic(const AudioClip* clip, bool loop, float delay = 0);

  std::string m_PrevBGMClipName;
};

}  // namespace skewer
