/*
 * Plays voices through SDL_mixer, short clips on channels and long ones on its single music
 * stream. Three threads meet here: the caller's, the preparer that loads files, and the mixer's,
 * which runs the limiter. The mutex guards the queue, the asked set and the prepared map, while
 * the channel table and the streamed voice belong to the caller's thread. A start fails until the
 * clip is prepared, so the caller has to ask again.
 */
#include "platform/audio/speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "platform/audio.h"

namespace skewer {
namespace {

constexpr int kSampleRate = 44100;
// At 44100 frames a second this is about 12 milliseconds of sound for each buffer.
constexpr int kBufferFrames = 512;
constexpr int kChannels = 64;

int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)); }

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// On a machine without a sound card ALSA would fill the terminal with its complaints.
void HushAlsa() {
  // Looked up at run time, so nothing happens where ALSA is not loaded.
  if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
    reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(setHandler)(IgnoreAlsaError);
  }
}

}  // namespace

// Neither is set for a clip that could not be read, which then plays as silence.
struct Speaker::Prepared {
  std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> decoded{nullptr, Mix_FreeChunk};
  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> stream{nullptr, Mix_FreeMusic};
};

std::unique_ptr<Speaker> Speaker::Open() {
  HushAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    // Mixed in floats, a sum can pass full scale unharmed on its way to the limiter.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 2, kBufferFrames, nullptr, 0) == 0) {
      return std::unique_ptr<Speaker>(new Speaker);
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  log::Info("Playing without sound: {}", SDL_GetError());
  return nullptr;
}

Speaker::Speaker() : m_channels(kChannels) {
  Mix_Init(MIX_INIT_OGG);
  // As many as m_channels has entries, because a channel's number is its index there.
  Mix_AllocateChannels(kChannels);
  Mix_SetPostMix(
      [](void* limiter, Uint8* bytes, int size) {
        static_cast<Limiter*>(limiter)->Apply({reinterpret_cast<float*>(bytes), size / sizeof(float)});
      },
      &m_limiter);
  m_preparer = std::thread([this] {
    PrepareQueued();
    // SDL keeps an error text for each thread, and frees it unasked only for threads of its own.
    SDL_TLSCleanup();
  });
}

Speaker::~Speaker() {
  {
    const std::lock_guard lock(m_mutex);
    m_closing = true;
  }
  m_wake.notify_one();
  // The preparer must be gone before the clips are freed, and the clips before the mixer closes. A
  // load already under way is finished first; the rest of the queue is dropped.
  m_preparer.join();
  m_prepared.clear();
  Mix_SetPostMix(nullptr, nullptr);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::Prepare(const AudioClip& clip) {
  const std::lock_guard lock(m_mutex);
  // A clip is queued once, however often Start asks while it loads.
  if (!m_asked.insert(&clip).second) return;
  m_queue.push_back(&clip);
  m_wake.notify_one();
}

void Speaker::ReleaseSilent() {
  std::set<const Mix_Chunk*> sounding;
  for (int channel = 0; channel < kChannels; ++channel) {
    // A paused channel counts as playing, so its clip is kept.
    if (Mix_Playing(channel)) sounding.insert(Mix_GetChunk(channel));
  }
  const std::lock_guard lock(m_mutex);
  for (auto prepared = m_prepared.begin(); prepared != m_prepared.end();) {
    const Mix_Chunk* chunk = prepared->second->decoded.get();
    if (chunk && !sounding.contains(chunk)) {
      // Forgotten here too, or a later Prepare would take the clip as already asked for and never
      // load it.
      m_asked.erase(prepared->first);
      prepared = m_prepared.erase(prepared);
    } else {
      ++prepared;
    }
  }
}

void Speaker::PrepareQueued() {
  std::unique_lock lock(m_mutex);
  while (true) {
    m_wake.wait(lock, [this] { return m_closing || !m_queue.empty(); });
    if (m_closing) return;
    const AudioClip* clip = m_queue.front();
    m_queue.pop_front();
    // Loading happens unlocked, so that Start and Prepare do not wait for the disk.
    lock.unlock();

    auto prepared = std::make_unique<Prepared>();
    if (clip->Length() > kLongestDecoded) {
      prepared->stream.reset(Mix_LoadMUS(clip->File().c_str()));
    } else {
      prepared->decoded.reset(Mix_LoadWAV(clip->File().c_str()));
    }
    if (!prepared->stream && !prepared->decoded) log::Warning("Cannot play {}: {}", clip->File(), Mix_GetError());

    lock.lock();
    // A failed load is stored as well, which lets Start return true and stops the caller from
    // asking on every frame.
    m_prepared.emplace(clip, std::move(prepared));
  }
}

const Speaker::Prepared* Speaker::Find(const AudioClip& clip) {
  const std::lock_guard lock(m_mutex);
  const auto found = m_prepared.find(&clip);
  // The pointer outlives the lock because entries are erased only by ReleaseSilent and the
  // destructor, not by the preparer.
  return found == m_prepared.end() ? nullptr : found->second.get();
}

bool Speaker::Start(Voice voice, const AudioClip& clip, float volume, bool loop) {
  const Prepared* prepared = Find(clip);
  if (!prepared) {
    Prepare(clip);
    return false;
  }

  const int repeats = loop ? -1 : 0;
  if (prepared->stream) {
    Mix_HaltMusic();
    m_streamed = voice;
    // The voice must be registered first, as SetVolume finds it by number, and the volume set
    // before playing, so that the first samples are not too loud or too quiet.
    SetVolume(voice, volume);
    Mix_PlayMusic(prepared->stream.get(), repeats);
  } else if (const int channel = Mix_GroupAvailable(-1); channel >= 0 && prepared->decoded) {
    m_channels[channel] = voice;
    SetVolume(voice, volume);
    Mix_PlayChannel(channel, prepared->decoded.get(), repeats);
  }
  // Also true when all channels are busy: the sound is dropped, not started late.
  return true;
}

int Speaker::ChannelOf(Voice voice) const {
  const auto found = std::ranges::find(m_channels, voice);
  return found == m_channels.end() ? -1 : static_cast<int>(found - m_channels.begin());
}

void Speaker::SetVolume(Voice voice, float volume) {
  if (voice == m_streamed) Mix_VolumeMusic(MixerVolume(volume));
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

void Speaker::SetPaused(Voice voice, bool paused) {
  if (voice == m_streamed) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
  if (const int channel = ChannelOf(voice); channel >= 0) paused ? Mix_Pause(channel) : Mix_Resume(channel);
}

void Speaker::Stop(Voice voice) {
  // A long clip that was taken over no longer matches m_streamed, so stopping it leaves its
  // successor playing.
  if (voice == m_streamed) Mix_HaltMusic();
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

}  // namespace skewer
