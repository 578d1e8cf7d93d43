/*
 * Holds the tree of the scene: a node owns its children and components, and its place in the world
 * is multiplied up through its parents on demand. Changes of activity first spread through the
 * tree and are then told to the components in one go. A pose changed in a fixed step also
 * remembers where it started, from which DrawnTransform glides to the new one.
 */
#include "platform/scene/node.h"

#include <fmt/core.h>

#include <stdexcept>

#include "platform/engine.h"
#include "platform/scene/world.h"

namespace skewer {

LayerMask Layer(std::string_view name) {
  static std::vector<std::string> names = {"Default"};
  const auto index = static_cast<std::size_t>(std::ranges::find(names, name) - names.begin());
  // Names already known are still found when all 32 bits are taken; only a new one fails.
  // "Default" has mask 1, the next name 2, then 4.
  if (index == 32) throw std::length_error("There is no room for another layer");
  if (index == names.size()) names.emplace_back(name);
  return LayerMask{1} << index;
}

Node& Instantiate(const Template& build, Node& parent) {
  Node* built = nullptr;
  World::Current().Build([&] { built = &build(parent); });
  return *built;
}

Node::Node(std::string name, Node* parent)
    : m_name(std::move(name)),
      m_parent(parent),
      m_layer(parent ? parent->m_layer : kDefaultLayer),
      m_activeInScene(!parent || parent->m_activeInScene) {}

Node::~Node() = default;

// The root is left out unless it is the node itself: "Play" below "Menu" below the root gives
// "Menu/Play".
std::string Node::Path() const { return m_parent && m_parent->m_parent ? m_parent->Path() + "/" + m_name : m_name; }

void Node::SetActive(bool active) {
  if (m_destroyed || m_active == active) return;
  m_active = active;
  RefreshActivity();
}

void Node::Destroy() {
  if (m_destroyed) return;
  // Before m_destroyed is set, because SetActive ignores a destroyed node and nothing would be
  // switched off.
  SetActive(false);
  m_destroyed = true;
  World::Current().Doom(*this);
}

void Node::KeepAcrossLoads() { SetParent(World::Current().KeptRoot(), Keep::LocalPose); }

void Node::RefreshActivity() {
  std::vector<Component*> changed;
  // The whole branch is marked before any component is told, so handlers find the activity settled
  // and may change the tree without upsetting this walk.
  SpreadActivity(changed);
  World::Current().Settle(changed);
}

void Node::SpreadActivity(std::vector<Component*>& changed) {
  const bool active = m_active && (!m_parent || m_parent->m_activeInScene);
  if (active == m_activeInScene) return;
  m_activeInScene = active;
  SkipGlide();
  for (const auto& component : m_components) {
    if (!active) component->StopAllRoutines();
    changed.push_back(component.get());
  }
  for (const auto& child : m_children) child->SpreadActivity(changed);
}

void Node::ExpireAll() {
  ExpireRefs();
  for (const auto& component : m_components) component->ExpireRefs();
  for (const auto& child : m_children) child->ExpireAll();
}

Node& Node::AddChild(std::string name) { return *m_children.emplace_back(new Node(std::move(name), this)); }

void Node::SetParent(Node& parent, Keep keep) {
  if (&parent == m_parent) return;
  if (parent.IsAtOrBelow(*this)) throw std::logic_error(Path() + " cannot be put below itself");
  // Read before the move, since both are worked out through m_parent.
  const Affine world = WorldTransform();
  const float rotation = WorldRotation();
  parent.m_children.push_back(Detach());
  m_parent = &parent;

  if (keep == Keep::WorldPose) {
    const Affine local = parent.WorldTransform().Inverse() * world;
    // AnchorPoint already measures in the new parent here, and is taken off because the position
    // counts from it. Lengths lose their sign, so a mirrored node gets it back from its old scale:
    // -2 moved from a parent of scale 1 to one of scale 2 becomes -1.
    m_pose = {local.origin - AnchorPoint(),
              rotation - parent.WorldRotation(),
              {std::copysign(Length(local.x), m_pose.scale.x), std::copysign(Length(local.y), m_pose.scale.y)}};
  }
  SkipGlide();
  RefreshActivity();
}

// The result is the node's only owner, so the caller must put it into a list again. m_parent still
// names the old parent.
std::unique_ptr<Node> Node::Detach() {
  const auto place = m_parent->m_children.begin() + SiblingIndex();
  auto self = std::move(*place);
  m_parent->m_children.erase(place);
  return self;
}

bool Node::IsAtOrBelow(const Node& other) const { return this == &other || (m_parent && m_parent->IsAtOrBelow(other)); }

std::vector<Node*> Node::Children() const {
  std::vector<Node*> children;
  children.reserve(m_children.size());
  for (const auto& child : m_children) children.push_back(child.get());
  return children;
}

Node& Node::Child(int index) const {
  if (index < 0 || index >= ChildCount()) throw std::out_of_range(fmt::format("{} has no child {}", Path(), index));
  return *m_children[index];
}

Node& Node::Child(std::string_view path) const {
  if (const Ref<Node> child = FindChild(path)) return *child;
  throw std::out_of_range(fmt::format("{} has no child \"{}\"", Path(), path));
}

Ref<Node> Node::FindChild(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (const auto& child : m_children) {
    if (child->m_destroyed || child->m_name != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return *child;
    // If the rest of the path is not below this one, a later sibling of the same name is tried.
    if (Ref<Node> deeper = child->FindChild(path.substr(slash + 1))) return deeper;
  }
  return nullptr;
}

int Node::SiblingIndex() const {
  const auto& siblings = m_parent->m_children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  auto self = Detach();
  // The node is already out, so the count is one lower: of four children, an index of 10 becomes
  // 3, which is last again.
  m_parent->m_children.insert(m_parent->m_children.begin() + std::clamp(index, 0, m_parent->ChildCount()),
                              std::move(self));
}

void Node::Adopt(Component* component) {
  m_components.emplace_back(component);
  component->m_node = this;
  World::Current().SettleLater(*component);
}

void* Node::First(Caster cast) const {
  for (const auto& component : m_components) {
    if (void* found = cast(component.get())) return found;
  }
  return nullptr;
}

void* Node::FirstBelow(Caster cast, Search search) const {
  void* found = First(cast);
  for (auto child = m_children.begin(); !found && child != m_children.end(); ++child) {
    // Asks for the child's own switch, not its activity in the scene, so a search that starts on
    // an inactive node still goes down.
    if (search == Search::All || (*child)->m_active) found = (*child)->FirstBelow(cast, search);
  }
  return found;
}

std::vector<void*> Node::AllBelow(Caster cast, Search search) const {
  std::vector<void*> all;
  const auto collect = [&](const auto& self, const Node& node) -> void {
    for (const auto& component : node.m_components) {
      if (void* found = cast(component.get())) all.push_back(found);
    }
    for (const auto& child : node.m_children) {
      if (search == Search::All || child->m_active) self(self, *child);
    }
  };
  collect(collect, *this);
  return all;
}

// Must be called before the pose is written. Only the first change in a fixed step notes the
// start: a node that goes from 0 to 1 and then to 3 within one step glides from 0 to 3. A change
// outside the fixed step shows at once.
Node::Pose& Node::ChangePose() {
  const FrameClock& clock = Engine::Current().Clock();
  if (!clock.inFixedStep) {
    SkipGlide();
  } else if (m_glideStep != clock.fixedSteps) {
    m_glideStep = clock.fixedSteps;
    m_glideFrom = m_pose;
  }
  return m_pose;
}

Vec2 Node::AnchorPoint() const {
  if (!m_parent) return Vec2(0);
  // The pivot picks a point between the two anchors, as a share of the parent's size. With anchors
  // 0 and 1, a pivot of 0.5 and a parent 200 wide whose pivot is 0, it lies at 100.
  const Vec2 anchor = m_frame.anchorMin + (m_frame.anchorMax - m_frame.anchorMin) * m_frame.pivot;
  const Vec2 fromPivot = anchor - m_parent->m_frame.pivot;
  return fromPivot == Vec2(0) ? fromPivot : fromPivot * m_parent->Size();
}

Vec2 Node::Size() const {
  const Vec2 span = m_frame.anchorMax - m_frame.anchorMin;
  // Spread anchors add their share of the parent: anchors 0 and 1 with a size of -20 in a parent
  // of 200 give 180.
  return span == Vec2(0) || !m_parent ? m_frame.size : m_frame.size + span * m_parent->Size();
}

Affine Node::WorldTransform() const {
  const Affine local = Affine::From(LocalPosition(), m_pose.rotation, m_pose.scale);
  return m_parent ? m_parent->WorldTransform() * local : local;
}

void Node::SetWorldPosition(Vec2 position) { SetLocalPosition(m_parent->WorldTransform().Inverse() * position); }

Affine Node::DrawnTransform() const {
  const FrameClock& clock = Engine::Current().Clock();
  // A node that did not move in the latest fixed step has an outdated m_glideFrom and is drawn
  // where it stands.
  if (m_glideStep != clock.fixedSteps) {
    return Affine::From(LocalPosition(), m_pose.rotation, m_pose.scale);
  }
  const float t = clock.FixedStepFraction();
  return Affine::From(AnchorPoint() + Lerp(m_glideFrom.position, m_pose.position, t),
                      LerpAngle(m_glideFrom.rotation, m_pose.rotation, t), Lerp(m_glideFrom.scale, m_pose.scale, t));
}

}  // namespace skewer
