/*
 * Keeps a list of the sounds a source has going and moves their positions on by real time, so that
 * they start and end alike with or without a speaker. The speaker only follows: StartIfDue hands a
 * sound over once it is due, and TellSpeaker passes on later changes. The list holds at most one
 * sound that is not a one-shot, because PlayDelayed removes the old one first.
 */
#include <algorithm>

#include "platform/audio.h"
#include "platform/audio/audio_system.h"
#include "platform/scene/node.h"

namespace skewer {
namespace {

Speaker* TheSpeaker() { return AudioSystem::Current().GetSpeaker(); }

}  // namespace

void AudioSource::SetClip(const AudioClip* clip) {
  StopClip();
  m_clip = clip;
}

void AudioSource::SetVolume(float volume) {
  m_volume = std::clamp(volume, 0.0f, 1.0f);
  for (const Sound& sound : m_sounds) TellSpeaker(sound);
}

void AudioSource::Play() {
  const bool resumes = std::ranges::any_of(m_sounds, [](const Sound& sound) { return sound.paused && !sound.oneShot; });
  if (resumes) {
    // Paused one-shots resume with the clip.
    SetPaused(false);
  } else {
    PlayDelayed(0);
  }
}

void AudioSource::PlayDelayed(float seconds) {
  StopClip();
  SetPaused(false);
  // A delay is a negative position: 0.5 seconds starts at -0.5, and the sound is due once OnFrame
  // has brought it to 0.
  Add({.clip = m_clip, .loop = m_loop, .position = -std::max(seconds, 0.0f)});
}

void AudioSource::PlayOneShot(const AudioClip* clip, float volumeScale) {
  Add({.clip = clip, .oneShot = true, .volumeScale = volumeScale});
}

void AudioSource::Stop() {
  for (const Sound& sound : std::exchange(m_sounds, {})) {
    // onSpeaker is set only by a successful start, so the speaker is not null here.
    if (sound.onSpeaker) TheSpeaker()->Stop(sound.voice);
  }
}

void AudioSource::Pause() { SetPaused(true); }

bool AudioSource::IsPlaying() const {
  return std::ranges::any_of(m_sounds, [](const Sound& sound) { return !sound.paused; });
}

void AudioSource::OnFrame() {
  if (m_inBackground) return;
  for (Sound& sound : m_sounds) {
    if (sound.paused) continue;
    sound.position += Time::RealDelta();
    // Called on every frame because the speaker may have refused the clip while still preparing
    // it, or the game may have been in the background.
    StartIfDue(sound);
  }
  // The speaker runs a little behind, and is left to finish them.
  std::erase_if(m_sounds, [](const Sound& sound) { return !sound.loop && sound.position >= sound.clip->Length(); });
}

void AudioSource::OnBackground(bool inBackground) {
  m_inBackground = inBackground;
  for (const Sound& sound : m_sounds) TellSpeaker(sound);
}

void AudioSource::Add(Sound sound) {
  if (!sound.clip || !IsEnabled() || !GetNode().IsActiveInScene()) return;
  // A one-shot held back until the game is seen again would belong to nothing on the screen.
  if (m_inBackground && sound.oneShot) return;
  // Works on the stored element, since the voice and onSpeaker must stay in the list.
  StartIfDue(m_sounds.emplace_back(sound));
}

void AudioSource::StartIfDue(Sound& sound) {
  if (sound.position < 0) return;
  const float volume = m_volume * sound.volumeScale;
  // The voice is taken once, before the speaker is considered, so the sound is recorded even in a
  // silent game.
  if (!sound.voice) sound.voice = AudioSystem::Current().NewVoice({sound.clip->Name(), volume, sound.loop});
  if (sound.onSpeaker || m_inBackground || !TheSpeaker()) return;
  sound.onSpeaker = TheSpeaker()->Start(sound.voice, *sound.clip, volume, sound.loop);
}

void AudioSource::StopClip() {
  const auto playing = std::ranges::find(m_sounds, false, &Sound::oneShot);
  if (playing == m_sounds.end()) return;
  if (playing->onSpeaker) TheSpeaker()->Stop(playing->voice);
  m_sounds.erase(playing);
}

void AudioSource::SetPaused(bool paused) {
  for (Sound& sound : m_sounds) {
    sound.paused = paused;
    TellSpeaker(sound);
  }
}

void AudioSource::TellSpeaker(const Sound& sound) const {
  if (!sound.onSpeaker) return;
  TheSpeaker()->SetVolume(sound.voice, m_volume * sound.volumeScale);
  TheSpeaker()->SetPaused(sound.voice, sound.paused || m_inBackground);
}

}  // namespace skewer
