#pragma once

#include "platform/ui/pointer.h"

namespace skewer::ui {

// Moves `content`, a child of its node, by dragging and by the wheel. It glides on after a drag, and springs back
// when it was pulled past an end.
class ScrollView : public PointerTarget {
 public:
  Ref<Node> content;
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;

  Event<> onBeginDrag;
  Event<> onEndDrag;
  // The wheel turned over it by that many notches, positive towards the start. While this has subscribers it does
  // not scroll by itself, so that a carousel can turn whole pages.
  Event<float> onWheel;

  // From (0, 0) with the content's bottom left in view to (1, 1) with its top right.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  void ScrollToStart() { SetNormalizedPosition({0, 1}); }
  // Jumps no further than it must to bring a node of the content wholly into view.
  void Reveal(const Node& node, float margin = 0);

  Vec2 Velocity() const { return m_velocity; }
  void StopMovement() { m_velocity = m_wheelLeft = Vec2(0); }
  bool IsDragging() const { return m_dragging; }

  void OnPointerDown(const PointerEvent&) override { StopMovement(); }
  bool TakesDrag(Vec2 direction) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override;
  bool OnWheel(Vec2 notches) override;

 protected:
  void OnLateFrame() override;
  void OnDisable() override;

 private:
  // The positions that the content may rest at.
  Rect Range() const;
  Vec2 Clamped(Vec2 position) const;
  // With the axes that do not scroll set to 0.
  Vec2 Allowed(Vec2 movement) const { return {horizontal ? movement.x : 0, vertical ? movement.y : 0}; }
  Vec2 LocalPointer(const PointerEvent& event) const;

  Vec2 m_grip{0};
  Vec2 m_lastPosition{0};
  Vec2 m_velocity{0};
  Vec2 m_wheelLeft{0};
  bool m_dragging = false;
};

}  // namespace skewer::ui
