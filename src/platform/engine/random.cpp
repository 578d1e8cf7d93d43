/*
 * Gives the engine two random streams derived from its one seed, so that drawing from the cosmetic
 * stream does not shift the sequence of the game stream.
 */
#include "platform/random.h"

#include "platform/engine.h"

namespace skewer {
namespace {

struct Streams : EngineService {
  explicit Streams(Engine& engine) : game(engine.Settings().seed), cosmetic(~engine.Settings().seed) {}

  RandomStream game;
  RandomStream cosmetic;
};

}  // namespace

// SplitMix64.
std::uint64_t RandomStream::Next() {
  std::uint64_t z = m_state += 0x9E3779B97F4A7C15;
  z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
  z = (z ^ z >> 27) * 0x94D049BB133111EB;
  return z ^ z >> 31;
}

int RandomStream::Range(int from, int to) {
  // In 64 bits, because the distance between two ints can overflow an int. The end is excluded in
  // either direction: from 5 to 2 gives 5, 4 or 3.
  const std::int64_t span = std::int64_t{to} - from;
  if (span == 0) return from;
  const auto offset = static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(std::abs(span)));
  return static_cast<int>(span > 0 ? from + offset : from - offset);
}

// The top 24 bits fit a float exactly, and dividing by their largest value makes both 0 and 1
// possible.
float RandomStream::Range(float from, float to) { return Lerp(from, to, static_cast<float>(Next() >> 40) / 0xFFFFFF); }

Vec2 RandomStream::InsideUnitCircle() {
  const Vec2 direction = Direction(Range(0.0f, 360.0f));
  // The square root spreads the points evenly over the area; without it they would crowd at the
  // centre.
  return direction * std::sqrt(Range(0.0f, 1.0f));
}

float RandomStream::Normal() {
  // The Box-Muller method. The lower bound keeps the logarithm away from 0.
  const float radius = std::sqrt(-2 * std::log(Range(1e-7f, 1.0f)));
  return radius * std::cos(Range(0.0f, 2 * kPi));
}

RandomStream& Random::Stream() { return Engine::Current().Service<Streams>().game; }
RandomStream& Random::Cosmetic() { return Engine::Current().Service<Streams>().cosmetic; }

}  // namespace skewer
