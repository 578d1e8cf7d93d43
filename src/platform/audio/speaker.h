#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "platform/audio/limiter.h"

namespace skewer {

class AudioClip;

// The sound device; a process has at most one. A short clip is decoded on a thread of its own when it is first
// played, and kept until the scenes change while it is silent. A long one is streamed, and since there is one stream,
// it takes over from the long one before it.
class Speaker {
 public:
  // In seconds: a clip any longer is streamed.
  static constexpr double kLongestDecoded = 8;

  // Names one playing of a clip; never 0. Whatever is asked of one that has ended does nothing.
  using Voice = std::uint64_t;

  // Empty when there is no device.
  static std::unique_ptr<Speaker> Open();
  ~Speaker();

  // Returns at once. The clip must outlive the speaker.
  void Prepare(const AudioClip& clip);
  // False while the clip is still being prepared, which this starts if need be.
  bool Start(Voice voice, const AudioClip& clip, float volume, bool loop);
  // Frees the decoded clips that are not sounding.
  void ReleaseSilent();
  void SetVolume(Voice voice, float volume);
  void SetPaused(Voice voice, bool paused);
  void Stop(Voice voice);

 private:
  struct Prepared;

  Speaker();
  void PrepareQueued();
  const Prepared* Find(const AudioClip& clip);
  // -1 when the voice has none.
  int ChannelOf(Voice voice) const;

  std::vector<Voice> m_channels;
  Voice m_streamed = 0;
  Limiter m_limiter;

  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::deque<const AudioClip*> m_queue;
  std::set<const AudioClip*> m_asked;
  std::map<const AudioClip*, std::unique_ptr<Prepared>> m_prepared;
  bool m_closing = false;
  std::thread m_preparer;
};

}  // namespace skewer
