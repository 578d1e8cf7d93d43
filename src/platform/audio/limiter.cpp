#include "platform/audio/limiter.h"

#include <algorithm>
#include <cmath>

namespace skewer {

void Limiter::Apply(std::span<float> stereo) {
  // About a fifth of a second; much faster, and the gain would follow the waves of a bass note.
  constexpr float kRelease = 0.9999f;
  for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) {
    m_envelope = std::max({std::abs(stereo[i]), std::abs(stereo[i + 1]), m_envelope * kRelease, kCeiling});
    const float gain = kCeiling / m_envelope;
    stereo[i] *= gain;
    stereo[i + 1] *= gain;
  }
}

}  // namespace skewer
