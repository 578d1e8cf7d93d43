/*
 * Keeps a component's callbacks in step with its own switch and its node's activity, and hands its
 * routines to the World. Settle compares what should run with m_running and makes the calls that
 * are owed. Routines start by the node's activity alone, whatever the switch says.
 */
#include "platform/scene/component.h"

#include "platform/scene/node.h"
#include "platform/scene/world.h"

namespace skewer {
namespace {

Routine WaitAndCall(float seconds, Action action) {
  co_await Seconds(seconds);
  action();
}

}  // namespace

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
  m_enabled = enabled;
  if (m_created) Settle();
}

void Component::StartRoutine(Routine routine, std::string name) {
  if (!m_node->IsActiveInScene()) return;
  m_hadRoutines = true;
  World::Current().Routines().Start(*this, std::move(routine), std::move(name));
}

void Component::StopRoutine(std::string_view name) { World::Current().Routines().Stop(*this, name); }

void Component::StopAllRoutines() {
  if (std::exchange(m_hadRoutines, false)) World::Current().Routines().Stop(*this, std::nullopt);
}

bool Component::IsRoutineRunning(std::string_view name) const {
  return World::Current().Routines().IsRunning(*this, name);
}

void Component::RestartRoutine(Routine routine, std::string name) {
  StopRoutine(name);
  StartRoutine(std::move(routine), std::move(name));
}

void Component::After(float seconds, Action action, std::string name) {
  StartRoutine(WaitAndCall(seconds, std::move(action)), std::move(name));
}

void Component::Settle() {
  if (!m_created && m_node->IsActiveInScene()) {
    m_created = true;
    RunStep(*this, [this] { OnCreate(); });
  }
  // Worked out after OnCreate, so a component that switches itself off there gets no OnEnable.
  const bool shouldRun = m_created && m_enabled && m_node->IsActiveInScene();
  if (shouldRun == m_running) return;
  // Set before the call, so that a handler which calls SetEnabled meets the new state.
  m_running = shouldRun;
  if (shouldRun) World::Current().Enlist(*this);
  RunStep(*this, [&] { shouldRun ? OnEnable() : OnDisable(); });
}

}  // namespace skewer
