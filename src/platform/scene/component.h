#pragma once

#include <string>
#include <string_view>

#include "base/event.h"
#include "platform/scene/routine.h"

namespace skewer {

class Collider;
class Node;

// Behaviour on a node. Add one with Node::Add, set its fields, and override the steps it needs. An exception in a
// step is reported as a fault and the frame goes on.
class Component : public Referable {
 public:
  virtual ~Component();

  // Not yet available in the constructor.
  Node& GetNode() const { return *m_node; }

  // A disabled component takes no steps, but its routines go on.
  void SetEnabled(bool enabled);
  bool IsEnabled() const { return m_enabled; }
  // Created, enabled and on a node that is active in its scene.
  bool IsRunning() const { return m_running; }

  // Runs the routine up to its first wait at once. It ends when the node becomes inactive or is destroyed, and on
  // an inactive node it does not start. Several may share a name.
  void StartRoutine(Routine routine, std::string name = {});
  void StopRoutine(std::string_view name);
  void StopAllRoutines();
  bool IsRoutineRunning(std::string_view name) const;
  // Stops the routines of that name first.
  void RestartRoutine(Routine routine, std::string name);
  // A routine that only waits and calls.
  void After(float seconds, Action action, std::string name = {});

  // Told by the physics to the running components on the nodes of both colliders.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

 protected:
  // When the node first becomes active, after all that was being built with it is complete: parents before their
  // children, and each component's OnCreate and OnEnable before the next component's.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before its first frame, when everything created with it has had OnCreate.
  virtual void OnStart() {}
  virtual void OnFixedStep() {}
  virtual void OnFrame() {}
  // After the routines: for animators, skeletons and particles.
  virtual void OnAnimate() {}
  virtual void OnLateFrame() {}
  virtual void OnDisable() {}
  // Only if it had OnCreate.
  virtual void OnDestroy() {}

  virtual void OnBackground(bool /*inBackground*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnQuit() {}

 private:
  friend class Engine;
  friend class Node;
  friend class World;

  // Runs whichever of OnCreate, OnEnable and OnDisable is owed.
  void Settle();

  Node* m_node = nullptr;
  bool m_enabled = true;
  bool m_created = false;
  bool m_running = false;
  bool m_started = false;
  bool m_listed = false;
  bool m_hadRoutines = false;
};

}  // namespace skewer
