#pragma once

#include <cstdint>
#include <iterator>

#include "base/math.h"

namespace skewer {

// A small generator that gives the same numbers for a seed on every machine. Not for secrets.
class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed) : m_state(seed) {}

  std::uint64_t Next();
  // `to` is left out, unless it equals `from`.
  int Range(int from, int to);
  // Both ends are included.
  float Range(float from, float to);
  Vec2 InsideUnitCircle();
  // Normally distributed around 0, with a standard deviation of 1.
  float Normal();

 private:
  std::uint64_t m_state;
};

// The game's chance, seeded by the host.
namespace Random {

RandomStream& Stream();
// For what only changes the picture or the sound, so that adding a sparkle does not change how a seeded game goes.
RandomStream& Cosmetic();

inline int Range(int from, int to) { return Stream().Range(from, to); }
inline float Range(float from, float to) { return Stream().Range(from, to); }
inline Vec2 InsideUnitCircle() { return Stream().InsideUnitCircle(); }

// The list must not be empty.
template <typename List>
const auto& Pick(const List& list) {
  return list[Range(0, static_cast<int>(std::size(list)))];
}

}  // namespace Random
}  // namespace skewer
