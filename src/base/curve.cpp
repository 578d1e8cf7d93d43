/*
 * Finds the two keys around a time and blends their values, straight or by a cubic whose slopes
 * come from the neighbouring keys.
 */
#include "base/curve.h"

#include "base/math.h"

namespace skewer {

Curve Curve::Linear(std::vector<Key> keys) {
  Curve curve(std::move(keys));
  curve.m_linear = true;
  return curve;
}

float Curve::Evaluate(float time) const {
  if (m_keys.empty()) return 0;
  // A NaN time fails every comparison, so the negation gives it the first value.
  if (!(time > m_keys.front().time)) return m_keys.front().value;
  if (time >= m_keys.back().time) return m_keys.back().value;

  // The last key lies after time, so the search ends; keys sharing a time are passed over, which
  // keeps span above zero.
  std::size_t next = 1;
  while (m_keys[next].time <= time) ++next;
  const Key& from = m_keys[next - 1];
  const Key& to = m_keys[next];
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  if (m_linear) return Lerp(from.value, to.value, t);

  const float rest = 1 - t;
  return Lerp(from.value, to.value, t * t * (3 - 2 * t)) +
         span * t * rest * (SlopeAt(next - 1) * rest - SlopeAt(next) * t);
}

// Flat at the ends and at turning points; elsewhere the harmonic mean of both sides, which cannot overshoot.
float Curve::SlopeAt(std::size_t index) const {
  if (index == 0 || index + 1 == m_keys.size()) return 0;
  const auto slope = [](const Key& a, const Key& b) {
    return b.time > a.time ? (b.value - a.value) / (b.time - a.time) : 0.0f;
  };
  const float before = slope(m_keys[index - 1], m_keys[index]);
  const float after = slope(m_keys[index], m_keys[index + 1]);
  // Slopes 1 and 3 give 1.5; opposite signs or a zero give 0.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace skewer
