#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace skewer {

class AudioClip;
class AudioSource;
class BGMManager;

// An object's own effects. It is silent while the player has effects switched off.
class AudioController final : public Component {
 public:
  // Clips of the folder "Sounds", for RandomPlaySound. It uses its node's source, or makes one that holds the first.
  explicit AudioController(const std::vector<std::string_view>& clipNames = {});

  void PlaySound(const AudioClip* clip);
  void RandomPlaySound();
  // The source's own clip, after `m_fDelayTime` seconds.
  void DelayPlaySound();
  void LoopPlaySound();
  void LoopStopSound();

  std::vector<const AudioClip*> m_ArrSoundClips;
  const AudioClip* m_LoopSoundClip = nullptr;
  float m_fDelayTime = 1;
  // The game's own unless it is set.
  Ref<BGMManager> m_BGMManager;

 protected:
  void OnCreate() override { Source(); }

 private:
  AudioSource& Source();
  bool MayPlay();

  Ref<AudioSource> m_Audio;
};

}  // namespace skewer
