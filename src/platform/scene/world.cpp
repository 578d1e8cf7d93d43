/*
 * Owns the scene trees and takes components through their lives: settled once a build is over,
 * started before the next step, stepped while running, and dismantled with their node or scene.
 * Waiting components and doomed nodes are queued as Refs, so those that vanish meanwhile are
 * skipped. The step list holds plain pointers, so it must be purged before nodes are freed.
 */
#include "platform/scene/world.h"

#include "base/text.h"
#include "platform/engine.h"

namespace skewer {

std::string DescribeForFault(const Component& component) {
  return TypeName(typeid(component)) + " on " + component.GetNode().Path();
}

World& World::Current() { return Engine::Current().GetWorld(); }

World::World() : m_keptRoot(new Node("Kept", nullptr)) {}

World::~World() = default;

// A growing list moves the Scene but not its root, so the returned reference holds until the scene
// is removed.
Node& World::AddScene(std::string name) {
  return *m_scenes.emplace_back(name, std::unique_ptr<Node>(new Node(name, nullptr))).root;
}

void World::RemoveScene(std::string_view name) {
  const auto scene = std::ranges::find(m_scenes, name, &Scene::name);
  if (scene == m_scenes.end()) return;
  Dismantle(*scene->root);
  m_scenes.erase(scene);
}

void World::RemoveLoadedScenes() {
  while (!m_scenes.empty()) {
    Dismantle(*m_scenes.back().root);
    m_scenes.pop_back();
  }
}

void World::RemoveEverything() {
  RemoveLoadedScenes();
  Dismantle(*m_keptRoot);
  m_keptRoot.reset(new Node("Kept", nullptr));
}

void World::Build(const std::function<void()>& build) {
  const std::size_t first = m_unsettled.size();
  ++m_buildDepth;
  try {
    build();
  } catch (...) {
    --m_buildDepth;
    throw;
  }
  // Only the outermost build settles. What a nested one added stays queued, beyond the outer one's
  // `first`.
  if (--m_buildDepth == 0) SettleWaiting(first);
}

void World::Settle(const std::vector<Component*>& components) {
  for (Component* component : components) m_buildDepth > 0 ? SettleLater(*component) : component->Settle();
}

void World::SettleLater(Component& component) { m_unsettled.emplace_back(component); }

void World::SettleWaiting(std::size_t first) {
  // Copied and cut from the queue first, since settling may queue more.
  const std::vector<Ref<Component>> waiting(m_unsettled.begin() + std::ptrdiff_t(first), m_unsettled.end());
  m_unsettled.resize(first);

  // A layout may add a parent's component after its children's, so the order is taken from the tree.
  const auto settleBelow = [](const auto& self, Node& node) -> void {
    for (std::size_t i = 0; i < node.m_components.size(); ++i) node.m_components[i]->Settle();
    for (Node* child : node.Children()) self(self, *child);
  };
  std::vector<Node*> tops;
  for (const Ref<Component>& component : waiting) {
    if (!component) continue;
    Node& node = component->GetNode();
    if (std::ranges::any_of(tops, [&](const Node* top) { return node.IsAtOrBelow(*top); })) continue;
    // A child met before its parent gives way to it, so no subtree is walked twice.
    std::erase_if(tops, [&](const Node* top) { return top->IsAtOrBelow(node); });
    tops.push_back(&node);
  }
  for (Node* top : tops) settleBelow(settleBelow, *top);
}

void World::Enlist(Component& component) {
  // The flag stays set until DropStopped, so a component turned off and on in between is not
  // listed twice.
  if (!std::exchange(component.m_listed, true)) m_listed.push_back(&component);
  if (!component.m_started) m_unstarted.emplace_back(component);
}

void World::StartNewComponents() {
  while (!m_unsettled.empty() || !m_unstarted.empty()) {
    SettleWaiting(0);
    for (const Ref<Component>& component : std::exchange(m_unstarted, {})) {
      // One that was switched off stays unstarted, and Enlist queues it again when it is enabled.
      // One that was queued twice is started once.
      if (!component || !component->m_running || std::exchange(component->m_started, true)) continue;
      RunStep(*component, [&] { component->OnStart(); });
    }
  }
}

void World::Step(void (Component::*step)()) {
  StartNewComponents();
  // By index, because a step may enable more components; those wait for their OnStart or the next pass.
  for (std::size_t i = 0, count = m_listed.size(); i < count; ++i) {
    Component& component = *m_listed[i];
    if (component.m_running && component.m_started) RunStep(component, [&] { (component.*step)(); });
  }
}

void World::Tell(const std::function<void(Component&)>& message) {
  // Unlike Step, this also reaches components that have not had OnStart. The list is copied
  // because a message may enable more.
  for (Component* component : std::vector(m_listed)) {
    if (component->m_running) RunStep(*component, [&] { message(*component); });
  }
}

void World::Doom(Node& node) { m_doomed.emplace_back(node); }

void World::RemoveDoomed() {
  // Repeats because an OnDestroy may doom further nodes.
  while (!m_doomed.empty()) {
    for (const Ref<Node>& doomed : std::exchange(m_doomed, {})) {
      if (Node* node = doomed.Get()) {
        Dismantle(*node);
        // Detach hands over the ownership, and dropping its result frees the node here.
        node->Detach();
      }
    }
  }
  DropStopped();
}

// The order matters: components are switched off, then get OnDestroy while the tree still stands,
// then leave the step list, and only after that do the Refs expire. The caller frees the node.
void World::Dismantle(Node& node) {
  node.SetActive(false);
  node.m_destroyed = true;
  for (const Ref<Component>& component : node.FindAllBelow<Component>(Search::All)) {
    if (component->m_created) RunStep(*component, [&] { component->OnDestroy(); });
  }
  DropStopped();
  node.ExpireAll();
}

void World::DropStopped() {
  // The flag changes together with the removal, so a dropped component can be listed again when it
  // is next enabled.
  std::erase_if(m_listed, [](Component* component) { return !(component->m_listed = component->m_running); });
  m_routines.Sweep();
}

}  // namespace skewer
