/*
 * Builds the waits a routine suspends on and steers nested routines: each promise points at the
 * routine it awaits, so the due check and the resume pass down to the innermost one.
 */
#include "platform/scene/routine.h"

#include "platform/engine.h"

namespace skewer {
namespace {

// Frame times are floats, so sixty sixtieths can fall just short of a second.
constexpr double kRounding = 1e-6;

const FrameClock& Clock() { return Engine::Current().Clock(); }

}  // namespace

Wait NextFrame() { return Until(nullptr); }
Wait NextFixedStep() { return {.phase = RoutinePhase::FixedStep}; }
Wait EndOfFrame() { return {.phase = RoutinePhase::EndOfFrame}; }
// Counting from the next frame keeps a condition that already holds from resuming the routine in
// this one.
Wait Until(std::function<bool()> condition) { return {RoutinePhase::Frame, Clock().frame + 1, std::move(condition)}; }

Wait Seconds(float seconds) {
  return Until([end = Clock().now + seconds - kRounding] { return Clock().now >= end; });
}

Wait RealSeconds(float seconds) {
  return Until([end = Clock().realNow + seconds - kRounding] { return Clock().realNow >= end; });
}

Routine::~Routine() {
  if (m_handle) m_handle.destroy();
}

bool Routine::IsDue(RoutinePhase phase) const {
  const promise_type& promise = m_handle.promise();
  if (promise.inner) return promise.inner->IsDue(phase);
  const Wait& wait = promise.wait;
  return wait.phase == phase && Clock().frame >= wait.firstFrame && (!wait.isOver || wait.isOver());
}

void Routine::Resume() {
  Routine*& inner = m_handle.promise().inner;
  if (inner) {
    inner->Resume();
    if (!inner->IsDone()) return;
    // Cleared before the outer routine runs on, because the awaited Routine may be gone after
    // that.
    inner = nullptr;
  }
  m_handle.resume();
}

// Runs the inner routine up to its first wait; if it ends there, the outer one does not suspend.
bool Routine::await_ready() {
  Resume();
  return IsDone();
}

void Routine::await_suspend(std::coroutine_handle<promise_type> outer) { outer.promise().inner = this; }

}  // namespace skewer
