/*
 * Plays an object's effects through one AudioSource, which Source finds or creates on demand. The
 * methods that start a sound first ask MayPlay, which reads the effects switch through the
 * BGMManager, so a change of the switch counts from the next sound on.
 */
#include "framework/sound/audio_controller.h"

#include "framework/sound/bgm_manager.h"
#include "platform/audio.h"
#include "platform/random.h"
#include "platform/scene/scenes.h"

namespace skewer {

AudioController::AudioController(const std::vector<std::string_view>& clipNames) {
  for (const std::string_view name : clipNames)
    m_ArrSoundClips.push_back(AudioClip::Load("Sounds/" + std::string(name)));
}

void AudioController::PlaySound(const AudioClip* clip) {
  if (MayPlay()) Source().PlayOneShot(clip);
}

void AudioController::RandomPlaySound() {
  // Without clips there is no index to draw.
  if (m_ArrSoundClips.empty()) return;
  PlaySound(m_ArrSoundClips[Random::Cosmetic().Range(0, static_cast<int>(m_ArrSoundClips.size()))]);
}

void AudioController::DelayPlaySound() {
  if (MayPlay()) Source().PlayDelayed(m_fDelayTime);
}

void AudioController::LoopPlaySound() {
  if (!MayPlay()) return;
  Source().SetClip(m_LoopSoundClip);
  Source().SetLoop(true);
  Source().Play();
}

// Whatever the switch says now, or a loop that began before it was turned off could never be ended.
void AudioController::LoopStopSound() { Source().Stop(); }

AudioSource& AudioController::Source() {
  // An existing source is preferred to a new one. The search runs again if the remembered source
  // has been destroyed.
  if (!m_Audio) m_Audio = GetNode().Find<AudioSource>();
  if (!m_Audio) m_Audio = GetNode().Add<AudioSource>(m_ArrSoundClips.empty() ? nullptr : m_ArrSoundClips.front());
  return *m_Audio;
}

// FindOnce comes first so that the manager is there before it is asked; without one, nothing
// plays.
bool AudioController::MayPlay() { return Scenes::FindOnce(m_BGMManager) && m_BGMManager->IsOnSoundEffect(); }

}  // namespace skewer
