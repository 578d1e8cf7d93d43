#pragma once

#include <deque>
#include <map>

#include "platform/audio.h"
#include "platform/audio/speaker.h"
#include "platform/engine.h"

namespace skewer {

// What all audio sources share: the loaded clips and the speaker.
class AudioSystem : public EngineService {
 public:
  static AudioSystem& Current() { return Engine::Current().Service<AudioSystem>(); }

  explicit AudioSystem(Engine& engine);

  // Null when there is no such file.
  const AudioClip* FindClip(const std::string& path);
  // Null when the game runs silent.
  Speaker* GetSpeaker() const { return m_speaker.get(); }

  Speaker::Voice NewVoice(PlayedSound played);
  void OnScenesCleared() override;
  std::vector<PlayedSound> TakePlayed();

 private:
  std::map<std::string, AudioClip> m_clips;
  // After the clips, because its thread reads them.
  std::unique_ptr<Speaker> m_speaker;
  Speaker::Voice m_lastVoice = 0;
  std::deque<PlayedSound> m_played;
};

}  // namespace skewer
