#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace skewer {

class AudioClip;
class AudioSource;

// Plays the music and the effects by clip name. The player's switches count from the next request, and a name that
// matches no clip is a fault that changes nothing.
class SoundManager final : public Component {
 public:
  void Init();

  // From its beginning, in place of the current music.
  void PlayBGMSound(std::string_view clipName, bool isLoop = true);
  // One-shots overlap, but the same one twice in a frame sounds once. A looped effect replaces the last looped one.
  void PlayEffectSound(std::string_view clipName, bool isLoop = false);
  void PlayEffectRandomSound(const std::vector<std::string>& clipNames, bool isLoop = false);
  // It cuts the one-shots too.
  void StopLoopEffectSound();

  // Play or pause.
  void TurnSwitchBGM(bool bIsOn);
  void TurnSwitchSoundEffect(bool bIsOn);

  // Those of the children "BGM" and "EffectSound" unless they are set.
  Ref<AudioSource> m_bgmSource;
  Ref<AudioSource> m_effectSoundSource;

 private:
  const AudioClip* FindClip(std::string_view name) const;
  bool IsFirstThisFrame(const AudioClip* clip);

  std::vector<const AudioClip*> m_AudioClips;
  std::vector<const AudioClip*> m_frameOneShots;
  std::int64_t m_oneShotFrame = -1;
};

// Short for the game's SoundManager::PlayEffectSound, once.
void PlayEffect(std::string_view clipName);
inline void PlayClick() { PlayEffect("UI_Button"); }

}  // namespace skewer
