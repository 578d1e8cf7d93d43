#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace skewer {

enum class RoutinePhase { FixedStep, Frame, EndOfFrame };

// What a routine is waiting for.
struct Wait {
  RoutinePhase phase = RoutinePhase::Frame;
  std::int64_t firstFrame = 0;
  std::function<bool()> isOver;
};

Wait NextFrame();
Wait NextFixedStep();
// After this frame has been drawn.
Wait EndOfFrame();
// Each of these waits at least until the next frame. `Seconds` follows the time scale, so it stands still in a pause.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
Wait Until(std::function<bool()> condition);

// Work that is spread over frames. It can await a Wait or another Routine, and is run by Component::StartRoutine.
//
//   Routine Lamp::Blink(int times) {
//     for (; times > 0; --times) {
//       Toggle();
//       co_await Seconds(0.2f);
//     }
//   }
//
// Write a routine as a member function that takes its parameters by value: references and a lambda's captures are
// gone after the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;

  Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
  ~Routine();

  bool IsDone() const { return m_handle.done(); }
  bool IsDue(RoutinePhase phase) const;
  void Resume();

  // Awaiting another routine runs it to its end.
  bool await_ready();
  void await_suspend(std::coroutine_handle<promise_type> outer);
  void await_resume() {}

 private:
  explicit Routine(std::coroutine_handle<promise_type> handle) : m_handle(handle) {}

  std::coroutine_handle<promise_type> m_handle;
};

struct Routine::promise_type {
  Wait wait;
  Routine* inner = nullptr;

  Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { throw; }

  std::suspend_always await_transform(Wait awaited) {
    wait = std::move(awaited);
    return {};
  }
  Routine await_transform(Routine awaited) { return awaited; }
};

}  // namespace skewer
