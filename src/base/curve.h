#pragma once

#include <initializer_list>
#include <vector>

namespace skewer {

// A value over time, through keys given in order: Curve{{0, 1}, {0.3f, 1.2f}, {1, 1}}. It is smooth, never
// overshoots its keys, and holds its first and last value outside them.
class Curve {
 public:
  struct Key {
    float time;
    float value;
  };

  Curve() = default;
  Curve(std::initializer_list<Key> keys) : m_keys(keys) {}
  explicit Curve(std::vector<Key> keys) : m_keys(std::move(keys)) {}

  // Straight lines between the keys.
  static Curve Linear(std::vector<Key> keys);

  bool IsEmpty() const { return m_keys.empty(); }
  float Length() const { return m_keys.empty() ? 0 : m_keys.back().time; }
  // An empty curve is 0 everywhere.
  float Evaluate(float time) const;

 private:
  float SlopeAt(std::size_t index) const;

  std::vector<Key> m_keys;
  bool m_linear = false;
};

}  // namespace skewer
