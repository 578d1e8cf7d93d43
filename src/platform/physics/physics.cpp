#include "platform/physics.h"

#include "platform/engine.h"
#include "platform/physics/placed_shape.h"
#include "platform/scene/world.h"

namespace skewer {

// The running bodies and colliders. With nothing to resolve there is no use for Box2D's world, whose steps would
// limit speeds, drift from the true arc and overlook contacts between bodies that are not dynamic; only its geometry
// is used. The nodes are thus the one record of where things are.
class PhysicsWorld : public EngineService {
 public:
  static PhysicsWorld& Current() { return Engine::Current().Service<PhysicsWorld>(); }

  Vec2 gravity{0, -9.81f};
  std::vector<RigidBody*> bodies;
  std::vector<Collider*> colliders;

  void Remove(Collider& collider) {
    std::erase(colliders, &collider);
    EndContacts([&](const Contact& contact) { return contact.first == &collider || contact.second == &collider; });
  }

  void OnFixedStep() override {
    for (RigidBody* body : bodies) body->Advance(gravity, Time::kFixedStep);

    const std::vector<Contact> overlaps = FindOverlaps();
    EndContacts([&](const Contact& contact) { return std::ranges::count(overlaps, contact) == 0; });
    for (const Contact& contact : std::exchange(m_ended, {})) contact.Tell(&Component::OnTriggerExit);
    for (const Contact& contact : overlaps) {
      // An earlier handler may have put either of them away.
      if (std::ranges::count(m_contacts, contact) > 0 || !contact.Holds()) continue;
      m_contacts.push_back(contact);
      contact.Tell(&Component::OnTriggerEnter);
    }
  }

 private:
  using Message = void (Component::*)(Collider&);

  // `first` is the one that has been running for longer.
  struct Contact {
    Ref<Collider> first;
    Ref<Collider> second;

    bool operator==(const Contact&) const = default;

    bool Holds() const {
      return first->IsRunning() && second->IsRunning() && PlacedShape(*first).Overlaps(PlacedShape(*second));
    }

    void Tell(Message message) const {
      if (!first || !second) return;
      TellNode(first->GetNode(), message, *second);
      TellNode(second->GetNode(), message, *first);
    }
  };

  static void TellNode(const Node& node, Message message, Collider& other) {
    // By index, because a handler may add components.
    for (std::size_t i = 0; i < node.Components().size(); ++i) {
      Component& component = *node.Components()[i];
      if (component.IsRunning()) RunStep(component, [&] { (component.*message)(other); });
    }
  }

  // A game has a few dozen colliders running at most, so every pair is tried.
  std::vector<Contact> FindOverlaps() const {
    std::vector<PlacedShape> shapes;
    shapes.reserve(colliders.size());
    for (const Collider* collider : colliders) shapes.emplace_back(*collider);

    std::vector<Contact> overlaps;
    for (std::size_t a = 0; a < shapes.size(); ++a) {
      for (std::size_t b = a + 1; b < shapes.size(); ++b) {
        if (&colliders[a]->GetNode() != &colliders[b]->GetNode() && shapes[a].Overlaps(shapes[b])) {
          overlaps.push_back({colliders[a], colliders[b]});
        }
      }
    }
    return overlaps;
  }

  template <typename Condition>
  void EndContacts(Condition isOver) {
    std::ranges::copy_if(m_contacts, std::back_inserter(m_ended), isOver);
    std::erase_if(m_contacts, isOver);
  }

  std::vector<Contact> m_contacts;
  // Those whose end has not been told yet.
  std::vector<Contact> m_ended;
};

void RigidBody::SetVelocity(Vec2 velocity) {
  if (m_frozen) return;
  m_velocity = velocity;
  if (velocity != Vec2(0)) Wake();
}

void RigidBody::SetFrozen(bool frozen) {
  m_frozen = frozen;
  if (frozen) m_velocity = Vec2(0);
}

void RigidBody::Sleep() {
  m_sleeping = true;
  m_velocity = Vec2(0);
}

void RigidBody::Advance(Vec2 gravity, float seconds) {
  if (m_frozen || m_sleeping) return;
  const Vec2 gained = kinematic ? Vec2(0) : gravity * gravityScale * seconds;
  const Vec2 move = (m_velocity + gained * 0.5f) * seconds;
  m_velocity += gained;
  if (move == Vec2(0)) return;
  Node& node = GetNode();
  node.SetPosition(node.Position() + node.Parent()->WorldTransform().Inverse().Vector(move));
}

void RigidBody::OnEnable() { PhysicsWorld::Current().bodies.push_back(this); }
void RigidBody::OnDisable() { std::erase(PhysicsWorld::Current().bodies, this); }

void Collider::OnEnable() { PhysicsWorld::Current().colliders.push_back(this); }
void Collider::OnDisable() { PhysicsWorld::Current().Remove(*this); }

Vec2 Physics::Gravity() { return PhysicsWorld::Current().gravity; }
void Physics::SetGravity(Vec2 gravity) { PhysicsWorld::Current().gravity = gravity; }

std::vector<RayHit> Physics::RayCastAll(Vec2 origin, Vec2 direction, float distance, LayerMask layers) {
  direction = Normalized(direction);
  std::vector<RayHit> hits;
  for (Collider* collider : PhysicsWorld::Current().colliders) {
    if ((collider->GetNode().GetLayer() & layers) == 0) continue;
    if (const auto along = PlacedShape(*collider).Cast(origin, direction, distance)) {
      hits.push_back({collider, origin + direction * *along, *along});
    }
  }
  std::ranges::stable_sort(hits, {}, &RayHit::distance);
  return hits;
}

}  // namespace skewer
