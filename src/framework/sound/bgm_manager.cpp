/*
 * Plays music on one source and effects on another, choosing clips by name from its list. BGMInit
 * must have run before anything is played, because the sources are used without a null check. The
 * player's switches are read at each call that starts a new clip, and turning one off does not by
 * itself stop what is already playing.
 */
#include "framework/sound/bgm_manager.h"

#include "gameplay/clock/in_game_time_manager.h"
#include "gameplay/in_game_manager.h"
#include "platform/audio.h"
#include "platform/scene/node.h"

namespace skewer {
namespace {

constexpr float kFeverFanfareSeconds = 1;
constexpr float kIntroSeconds = 6;

}  // namespace

void BGMManager::BGMInit() {
  m_Audio = GetNode().Get<AudioSource>();
  m_EffectAudio = GetNode().Child(0).Get<AudioSource>();
}

const AudioClip* BGMManager::FindClip(std::string_view name) const {
  const auto found = std::ranges::find(m_ArrSoundClips, name, &AudioClip::Name);
  return found == m_ArrSoundClips.end() ? nullptr : *found;
}

void BGMManager::PlayOneShotSound(const AudioClip* clip) {
  if (IsOnSoundEffect()) m_EffectAudio->PlayOneShot(clip);
}

void BGMManager::PlaySound(const AudioClip* clip) {
  if (!clip || !IsOnSoundEffect()) return;
  // Replaces the effect source's clip, unlike PlayOneShotSound, which leaves it alone.
  m_EffectAudio->SetClip(clip);
  m_EffectAudio->Play();
}

void BGMManager::PlayMusic(const AudioClip* clip, bool loop, float delay) {
  if (!clip || !IsOnBGM()) return;
  m_Audio->SetClip(clip);
  m_Audio->SetLoop(loop);
  m_Audio->PlayDelayed(delay);
}

void BGMManager::MultiPleBGMSound() {
  // Needs both switches: music here, effects in PlayOneShotSound.
  if (IsOnBGM()) PlayOneShotSound(FindClip("UI_Popup_Perfect"));
}

void BGMManager::PlayGameOverSound() { PlayMusic(FindClip("Tavvel_BGM_GameOver"), false); }

void BGMManager::PlayInGameBGMSound() { LoopPlaySound(FindClip("Tavvel_BGM_UI")); }

void BGMManager::PlayAmorFatiBGMSound() {
  if (!IsOnBGM()) return;
  PlayOneShotSound(FindClip("Fever_Start"));
  const auto playMusic = [this] { LoopPlaySound(FindClip("Tavvel_BGM_AmorFever")); };
  // LoopPlaySound tests the music switch again when the call comes due, so music switched off
  // during the fanfare does not start.
  InGameManager::Instance()->InGameTimeManager().AddFunc({this, playMusic}, kFeverFanfareSeconds);
}

void BGMManager::PlayUIBGMSound() {
  if (!IsOnBGM()) return;
  PlaySound(FindClip("Tavvel_BGM_Intro"));
  // The intro runs on the effect source while the loop waits on the music source. With effects
  // off, the wait stays but is silent.
  LoopDelayPlaySound(FindClip("Tavvel_BGM_UI_02"), kIntroSeconds);
}

void BGMManager::PauseLobbyBGM() { m_Audio->Pause(); }

void BGMManager::ResumeLobbyBGM() { m_Audio->Play(); }

void BGMManager::BGMOff() {
  // The test keeps the remembered name when BGMOff is called twice, as the first call has already
  // emptied the source.
  if (m_Audio->Clip()) m_PrevBGMClipName = m_Audio->Clip()->Name();
  m_Audio->Stop();
  m_Audio->SetClip(nullptr);
  m_Audio->SetVolume(0);
}

void BGMManager::BGMOn() {
  if (!m_PrevBGMClipName.empty()) m_Audio->SetClip(FindClip(m_PrevBGMClipName));
  m_Audio->SetVolume(1);
  m_Audio->Play();
  m_PrevBGMClipName.clear();
}

void BGMManager::BGMRelease() {
  // With the name forgotten, a later BGMOn has no track to bring back and leaves the source's clip
  // as it is.
  m_PrevBGMClipName.clear();
  m_EffectAudio->Stop();
}

}  // namespace skewer
