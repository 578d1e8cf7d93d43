/*
 * Gathers input events as they are posted and hands them over in one batch when a frame begins, so
 * that queries within the frame agree. Presses and releases are looked up in that batch, while
 * held keys and the pointer are carried from frame to frame.
 */
#include "platform/input.h"

#include <set>
#include <utility>

#include "platform/engine.h"

namespace skewer {
namespace {

using Kind = InputEvent::Kind;

struct InputState : EngineService {
  std::vector<InputEvent> posted;
  std::vector<InputEvent> events;
  std::set<Key> heldKeys;
  Vec2 pointer{0};
  bool pointerHeld = false;

  void OnBeginFrame() override {
    events = std::exchange(posted, {});
    for (const InputEvent& event : events) {
      if (event.kind == Kind::KeyDown) heldKeys.insert(event.key);
      if (event.kind == Kind::KeyUp) heldKeys.erase(event.key);
      // The last event decides: after a press and a release in one batch the pointer is not held,
      // though both are still reported.
      if (event.kind == Kind::PointerDown || event.kind == Kind::PointerUp)
        pointerHeld = event.kind == Kind::PointerDown;
      // Relies on the order of Kind: the kinds up to Wheel carry a position.
      if (event.kind <= Kind::Wheel) pointer = event.position;
    }
  }

  bool Had(Kind kind) const { return std::ranges::count(events, kind, &InputEvent::kind) > 0; }
};

InputState& State() { return Engine::Current().Service<InputState>(); }

}  // namespace

namespace Input {

bool KeyPressed(Key key) {
  return std::ranges::any_of(State().events, [&](const InputEvent& event) {
    return event.kind == Kind::KeyDown && event.key == key && !event.repeat;
  });
}

// A key that went down and up within one batch has left heldKeys already, but still counts as held
// for this frame.
bool KeyHeld(Key key) { return State().heldKeys.contains(key) || KeyPressed(key); }
bool PointerPressed() { return State().Had(Kind::PointerDown); }
bool PointerHeld() { return State().pointerHeld; }
bool PointerReleased() { return State().Had(Kind::PointerUp); }
Vec2 PointerPosition() { return State().pointer; }

// The pointer stands for a single touch, so the list has one entry or none.
std::vector<Touch> Touches() {
  if (PointerPressed()) return {{TouchPhase::Began, PointerPosition()}};
  if (PointerReleased()) return {{TouchPhase::Ended, PointerPosition()}};
  if (!PointerHeld()) return {};
  return {{State().Had(Kind::PointerMove) ? TouchPhase::Moved : TouchPhase::Stationary, PointerPosition()}};
}

const std::vector<InputEvent>& Events() { return State().events; }
void Post(InputEvent event) { State().posted.push_back(std::move(event)); }

}  // namespace Input
}  // namespace skewer
