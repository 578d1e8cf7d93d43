#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace skewer {

// A packaged Ogg Vorbis file. Loading checks it and decodes nothing; a damaged one is a FatalError. Clips last as
// long as the engine.
class AudioClip {
 public:
  // By its path without the extension, such as "Sounds/UI_Button". A missing one is a fault, and null.
  static const AudioClip* Load(std::string_view path);
  // Sorted by name.
  static std::vector<const AudioClip*> LoadAll(std::string_view folder);

  // The last part of its path.
  const std::string& Name() const { return m_name; }
  const std::string& File() const { return m_file; }
  double Length() const { return m_length; }

 private:
  friend class AudioSystem;
  AudioClip() = default;

  std::string m_name;
  std::string m_file;
  double m_length = 0;
};

// Plays one clip, and any number of one-shots over it, in real time whatever the time scale. It behaves the same
// with no sound device. Its sounds end when it is disabled and wait while the game is in the background. Playing
// does nothing without a clip or on an inactive node.
class AudioSource : public Component {
 public:
  explicit AudioSource(const AudioClip* clip = nullptr) : m_clip(clip) {}

  const AudioClip* Clip() const { return m_clip; }
  // Ends the clip that was playing, but not the one-shots.
  void SetClip(const AudioClip* clip);
  // From 0 to 1. It also changes what is sounding already.
  float Volume() const { return m_volume; }
  void SetVolume(float volume);
  // Counts from the next start of the clip. One-shots never loop.
  bool Loops() const { return m_loop; }
  void SetLoop(bool loop) { m_loop = loop; }

  // From the beginning of the clip, or from where it was paused.
  void Play();
  void PlayDelayed(float seconds);
  void PlayOneShot(const AudioClip* clip, float volumeScale = 1);
  // These two take the one-shots with them.
  void Stop();
  void Pause();
  // The clip or a one-shot is sounding, or waiting out its delay.
  bool IsPlaying() const;

 protected:
  void OnFrame() override;
  void OnDisable() override { Stop(); }
  void OnBackground(bool inBackground) override;

 private:
  struct Sound {
    const AudioClip* clip;
    bool oneShot = false;
    bool loop = false;
    float volumeScale = 1;
    // Seconds into the clip; negative during a delay.
    double position = 0;
    bool paused = false;
    // 0 until its delay is over.
    std::uint64_t voice = 0;
    bool onSpeaker = false;
  };

  void Add(Sound sound);
  void StartIfDue(Sound& sound);
  void StopClip();
  void SetPaused(bool paused);
  void TellSpeaker(const Sound& sound) const;

  const AudioClip* m_clip;
  float m_volume = 1;
  bool m_loop = false;
  bool m_inBackground = false;
  std::vector<Sound> m_sounds;
};

struct PlayedSound {
  std::string clip;
  // The source's volume times the one-shot's scale, when it began.
  float volume = 1;
  bool loop = false;

  bool operator==(const PlayedSound&) const = default;
};

// For tests: the sounds that began since the last call, oldest first. Only the latest thousand are kept.
std::vector<PlayedSound> TakePlayedSounds();

}  // namespace skewer
