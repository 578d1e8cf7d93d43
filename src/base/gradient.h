#pragma once

#include <initializer_list>
#include <vector>

#include "base/math.h"

namespace skewer {

// A colour over time, fading between keys given in order. It holds its first and last colour outside them.
class Gradient {
 public:
  struct Key {
    float time;
    Color color;
  };

  Gradient() = default;
  Gradient(std::initializer_list<Key> keys) : m_keys(keys) {}
  explicit Gradient(std::vector<Key> keys) : m_keys(std::move(keys)) {}

  bool IsEmpty() const { return m_keys.empty(); }
  // An empty gradient is white everywhere.
  Color Evaluate(float time) const;

 private:
  std::vector<Key> m_keys;
};

}  // namespace skewer
