#pragma once

#include <span>

namespace skewer {

// Turns the mix down at once when overlapping sounds would clip, and slowly back up. A quiet mix passes unchanged.
class Limiter {
 public:
  static constexpr float kCeiling = 0.9f;

  // Left and right samples in turn.
  void Apply(std::span<float> stereo);

 private:
  float m_envelope = 0;
};

}  // namespace skewer
