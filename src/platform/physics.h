#pragma once

#include <limits>
#include <vector>

#include "platform/scene/node.h"

// Things fly, overlap and are hit by rays; nothing bounces or pushes. Bodies move after the components' fixed step,
// and then the contacts are told.
namespace skewer {

// Moves its node. A dynamic body follows exactly the arc start + v t + g t² / 2, however fast it is.
class RigidBody : public Component {
 public:
  // A kinematic body keeps its velocity: gravity does not pull it.
  bool kinematic = false;
  float gravityScale = 1;

  // In units a second, in the world. It is kept while the node is inactive.
  Vec2 Velocity() const { return m_velocity; }
  // Any but 0 wakes the body. A frozen body ignores it.
  void SetVelocity(Vec2 velocity);

  // A frozen or sleeping body loses its velocity and leaves its node alone. Its colliders work as ever.
  void SetFrozen(bool frozen);
  bool IsFrozen() const { return m_frozen; }
  void Sleep();
  void Wake() { m_sleeping = false; }
  bool IsSleeping() const { return m_sleeping; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;

  void Advance(Vec2 gravity, float seconds);

  Vec2 m_velocity{0};
  bool m_frozen = false;
  bool m_sleeping = false;
};

// An area that moves, turns and scales with its node, and lies on the node's layer. It counts while it is running
// (see SetEnabled), with or without a body. Every collider is a trigger: when those of two nodes begin to overlap, the
// components of both nodes get OnTriggerEnter, and OnTriggerExit once they have parted or one was switched off.
// The handlers may do anything.
class Collider : public Component {
 public:
  // Of its centre from the node, in the node's own units.
  Vec2 offset{0};

 protected:
  // A box with these half sides, or a circle with this radius.
  struct Extent {
    Vec2 halfSize{0};
    float radius = 0;
  };

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PlacedShape;

  virtual Extent GetExtent() const = 0;
};

// It stays round, scaled by the larger of its node's two scales.
class CircleCollider : public Collider {
 public:
  float radius;

  explicit CircleCollider(float startRadius = 0.5f) : radius(startRadius) {}

 private:
  Extent GetExtent() const override { return {.radius = radius}; }
};

class BoxCollider : public Collider {
 public:
  Vec2 size;

  explicit BoxCollider(Vec2 startSize = Vec2(1)) : size(startSize) {}

 private:
  Extent GetExtent() const override { return {.halfSize = size * 0.5f}; }
};

struct RayHit {
  Ref<Collider> collider;
  Vec2 point;
  float distance;
};

namespace Physics {

// One for all scenes. It starts as (0, -9.81).
Vec2 Gravity();
void SetGravity(Vec2 gravity);

// Every collider on the ray, where the nodes are at this moment, nearest first. One that holds the origin is hit
// there, at distance 0.
std::vector<RayHit> RayCastAll(Vec2 origin, Vec2 direction, float distance = std::numeric_limits<float>::infinity(),
                               LayerMask layers = kAllLayers);

}  // namespace Physics
}  // namespace skewer
