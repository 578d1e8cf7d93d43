#pragma once

#include <vector>

#include "platform/faults.h"
#include "platform/scene/routine_runner.h"
#include "platform/scene/scenes.h"

namespace skewer {

// The platform's own view of all scenes: it owns the nodes and runs the components' steps. Nodes are freed only by
// `RemoveDoomed` and the removal of scenes, which the engine calls between steps; so plain pointers to them are
// safe for as long as a step lasts.
class World {
 public:
  static World& Current();

  World();
  ~World();

  Node& KeptRoot() { return *m_keptRoot; }
  const std::vector<Scene>& LoadedScenes() const { return m_scenes; }
  Node& AddScene(std::string name);
  void RemoveScene(std::string_view name);
  void RemoveLoadedScenes();
  void RemoveEverything();

  // No component is created while `build` runs; all that it added are when it has finished.
  void Build(const std::function<void()>& build);
  void Settle(const std::vector<Component*>& components);
  void SettleLater(Component& component);
  // Takes a component that has just been enabled into the steps.
  void Enlist(Component& component);

  // Creates and starts the components that are waiting for it.
  void StartNewComponents();
  // On every running component, in the order they were enabled.
  void Step(void (Component::*step)());
  void Tell(const std::function<void(Component&)>& message);
  const std::vector<Component*>& ListedComponents() const { return m_listed; }
  RoutineRunner& Routines() { return m_routines; }

  void Doom(Node& node);
  void RemoveDoomed();

 private:
  void SettleWaiting(std::size_t first);
  void Dismantle(Node& node);
  void DropStopped();

  std::unique_ptr<Node> m_keptRoot;
  std::vector<Scene> m_scenes;
  std::vector<Component*> m_listed;
  std::vector<Ref<Component>> m_unsettled;
  std::vector<Ref<Component>> m_unstarted;
  std::vector<Ref<Node>> m_doomed;
  RoutineRunner m_routines;
  int m_buildDepth = 0;
};

std::string DescribeForFault(const Component& component);

// Runs code on a component's behalf. False if it threw, which is reported as a fault.
template <typename Step>
bool RunStep(const Component& component, Step&& step) {
  try {
    step();
    return true;
  } catch (const std::exception& error) {
    ReportException(DescribeForFault(component), error);
    return false;
  }
}

}  // namespace skewer
