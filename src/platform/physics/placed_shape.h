#pragma once

#include <optional>

#include "platform/physics.h"

namespace skewer {

// Where a collider lies in the world at one moment.
class PlacedShape {
 public:
  explicit PlacedShape(const Collider& collider);

  bool Overlaps(const PlacedShape& other) const;
  // How far along the ray it begins: 0 if it holds the origin. The direction must be of length 1.
  std::optional<float> Cast(Vec2 origin, Vec2 direction, float distance) const;

 private:
  struct Geometry;

  Vec2 m_centre;
  Vec2 m_right;
  Vec2 m_halfSize;
  float m_radius;
  // No point of it is farther from its centre.
  float m_reach;
};

}  // namespace skewer
