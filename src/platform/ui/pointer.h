#pragma once

#include "base/math.h"
#include "platform/scene/component.h"

namespace skewer::ui {

// In screen positions.
struct PointerEvent {
  Vec2 position{0};
  Vec2 pressPosition{0};
};

// Makes its node's rectangle take the pointer. Images and labels never do, so only controls and Blockers hide what
// lies beneath them. All targets on the topmost such node hear a press, its release and the click.
class PointerTarget : public Component {
 public:
  PointerTarget();

  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
  // Whether a click on it would do something now.
  virtual bool IsTappable() const { return false; }

  // A drag or the wheel goes to the nearest target, on the touched node or above it, that takes that direction.
  // Such a drag ends the press without a click.
  virtual bool TakesDrag(Vec2 /*direction*/) const { return false; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  virtual bool OnWheel(Vec2 /*notches*/) { return false; }
};

// For a popup's backdrop or a lock over a card.
class Blocker : public PointerTarget {};

// The node that a press at that screen position would go to.
Node* HitTest(Vec2 position);
bool IsPointerOverUI();

}  // namespace skewer::ui
