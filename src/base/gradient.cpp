/*
 * Fades between the two keys around a time, found by binary search, so the keys must be sorted by
 * time.
 */
#include "base/gradient.h"

namespace skewer {

Color Gradient::Evaluate(float time) const {
  if (m_keys.empty()) return Color::White();
  const auto to = std::ranges::upper_bound(m_keys, time, {}, &Key::time);
  if (to == m_keys.begin()) return to->color;
  const Key& from = *(to - 1);
  if (to == m_keys.end()) return from.color;
  // `to` lies strictly later than `time`, so keys that share a time never make this divisor zero.
  return Lerp(from.color, to->color, (time - from.time) / (to->time - from.time));
}

}  // namespace skewer
