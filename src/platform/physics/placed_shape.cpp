#include "platform/physics/placed_shape.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

namespace skewer {

// The shape for Box2D, measured from a point nearby: fields lie far from the world's origin, where floats are coarse.
struct PlacedShape::Geometry {
  Geometry(const PlacedShape& placed, Vec2 origin) : isCircle(placed.m_radius > 0) {
    circle.m_radius = placed.m_radius;
    box.SetAsBox(placed.m_halfSize.x, placed.m_halfSize.y);
    // The margin that Box2D gives polygons is for its solver.
    box.m_radius = 0;
    const Vec2 centre = placed.m_centre - origin;
    transform.Set({centre.x, centre.y}, std::atan2(placed.m_right.y, placed.m_right.x));
  }

  const b2Shape* Shape() const { return isCircle ? static_cast<const b2Shape*>(&circle) : &box; }

  bool isCircle;
  b2CircleShape circle;
  b2PolygonShape box;
  b2Transform transform;
};

PlacedShape::PlacedShape(const Collider& collider) {
  const Affine world = collider.GetNode().WorldTransform();
  const Vec2 scale(Length(world.x), Length(world.y));
  const Collider::Extent extent = collider.GetExtent();
  m_centre = world * collider.offset;
  m_right = world.x;
  m_halfSize = extent.halfSize * scale;
  m_radius = extent.radius * std::max(scale.x, scale.y);
  m_reach = m_radius + Length(m_halfSize);
}

bool PlacedShape::Overlaps(const PlacedShape& other) const {
  if (!(Distance(m_centre, other.m_centre) <= m_reach + other.m_reach)) return false;
  const Geometry mine(*this, m_centre);
  const Geometry theirs(other, m_centre);
  return b2TestOverlap(mine.Shape(), 0, theirs.Shape(), 0, mine.transform, theirs.transform);
}

std::optional<float> PlacedShape::Cast(Vec2 origin, Vec2 direction, float distance) const {
  if (!(Distance(m_centre, origin) <= m_reach + distance)) return std::nullopt;
  const Geometry geometry(*this, origin);
  // Box2D's own rays pass out of a shape unnoticed.
  if (geometry.Shape()->TestPoint(geometry.transform, {0, 0})) return 0;

  const b2RayCastInput ray{.p1 = {0, 0}, .p2 = {direction.x, direction.y}, .maxFraction = distance};
  b2RayCastOutput hit;
  if (!geometry.Shape()->RayCast(&hit, ray, geometry.transform, 0)) return std::nullopt;
  return hit.fraction;
}

}  // namespace skewer
