/*
 * Looks a clip up by name and plays it on one of two audio sources, one for music and one for
 * effects. Init has to run first: it fills the clip list that FindClip searches and finds the
 * sources that the other methods use. One-shots also pass through a per-frame list, which drops a
 * repeat of a clip within the same frame.
 */
#include "framework/sound/sound_manager.h"

#include <fmt/core.h>

#include "framework/game_manager.h"
#include "framework/sound/sound_options.h"
#include "platform/audio.h"
#include "platform/faults.h"
#include "platform/random.h"

namespace skewer {

void PlayEffect(std::string_view clipName) { Game().SoundManager().PlayEffectSound(clipName); }

void SoundManager::Init() {
  if (!m_bgmSource) m_bgmSource = GetNode().Child("BGM").Get<AudioSource>();
  if (!m_effectSoundSource) m_effectSoundSource = GetNode().Child("EffectSound").Get<AudioSource>();
  m_AudioClips = AudioClip::LoadAll("Sounds");
}

void SoundManager::PlayBGMSound(std::string_view clipName, bool isLoop) {
  const AudioClip* clip = FindClip(clipName);
  if (!clip) return;
  m_bgmSource->SetClip(clip);
  m_bgmSource->SetVolume(sound_options::Volume(sound_options::kMusic));
  m_bgmSource->SetLoop(isLoop);
  m_bgmSource->Play();
}

void SoundManager::PlayEffectSound(std::string_view clipName, bool isLoop) {
  const AudioClip* clip = FindClip(clipName);
  if (!clip) return;
  m_effectSoundSource->SetVolume(sound_options::Volume(sound_options::kEffects));
  if (isLoop) {
    m_effectSoundSource->SetClip(clip);
    m_effectSoundSource->SetLoop(true);
    m_effectSoundSource->Play();
  } else if (IsFirstThisFrame(clip)) {
    m_effectSoundSource->PlayOneShot(clip);
  }
}

void SoundManager::PlayEffectRandomSound(const std::vector<std::string>& clipNames, bool isLoop) {
  if (clipNames.empty()) return;
  PlayEffectSound(clipNames[Random::Cosmetic().Range(0, static_cast<int>(clipNames.size()))], isLoop);
}

void SoundManager::StopLoopEffectSound() {
  // With no clip left on the source, a later TurnSwitchSoundEffect(true) cannot bring the loop
  // back.
  m_effectSoundSource->SetClip(nullptr);
  m_effectSoundSource->SetLoop(false);
  m_effectSoundSource->Stop();
  // The stop has cut this frame's one-shots, so a new request for one of them in the same frame
  // may sound.
  m_frameOneShots.clear();
}

void SoundManager::TurnSwitchBGM(bool bIsOn) { bIsOn ? m_bgmSource->Play() : m_bgmSource->Pause(); }

void SoundManager::TurnSwitchSoundEffect(bool bIsOn) {
  bIsOn ? m_effectSoundSource->Play() : m_effectSoundSource->Pause();
}

const AudioClip* SoundManager::FindClip(std::string_view name) const {
  const auto found = std::ranges::find(m_AudioClips, name, &AudioClip::Name);
  if (found != m_AudioClips.end()) return *found;
  ReportFault(fmt::format("There is no sound \"{}\"", name));
  return nullptr;
}

bool SoundManager::IsFirstThisFrame(const AudioClip* clip) {
  // The exchange stores the current frame and hands back that of the last call. A difference means
  // a new frame, so the list starts afresh.
  if (std::exchange(m_oneShotFrame, Time::FrameCount()) != Time::FrameCount()) m_frameOneShots.clear();
  if (std::ranges::count(m_frameOneShots, clip) > 0) return false;
  m_frameOneShots.push_back(clip);
  return true;
}

}  // namespace skewer
