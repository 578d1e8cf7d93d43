/*
 * Finds what lies under the pointer and turns raw input events into presses, clicks, drags and
 * wheel turns for the targets there. HitTest searches the canvases from the topmost down.
 * PointerRouter remembers the pressed node and the dragged target between events; a press is
 * either released, perhaps with a click, or given up for a drag. Messages go through Tell, which
 * reaches only targets that are running.
 */
#include "platform/ui/pointer.h"

#include "base/log.h"
#include "platform/engine.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/scene/world.h"

namespace skewer::ui {
namespace {

// In the units of screen positions; up to this distance a shaky press can still be a click.
constexpr float kDragThreshold = 10;

std::vector<PointerTarget*> TargetsOn(const Node* node) {
  std::vector<PointerTarget*> targets;
  if (!node) return targets;
  for (const auto& component : node->Components()) {
    auto* target = dynamic_cast<PointerTarget*>(component.get());
    if (target && target->IsRunning()) targets.push_back(target);
  }
  return targets;
}

// Climbs from the node to its ancestors and stops at the first target that accepts. `accepts` may
// itself do the work, as OnWheel does, so targets beyond that one are not asked.
PointerTarget* NearestTarget(const Node* node, const std::function<bool(PointerTarget&)>& accepts) {
  for (; node; node = node->Parent()) {
    for (PointerTarget* target : TargetsOn(node)) {
      if (accepts(*target)) return target;
    }
  }
  return nullptr;
}

// `transform` takes the node's space to the screen. Children come before their parent and the last
// child first, so the topmost hit wins. A child may be hit outside its parent's rectangle, unless
// the parent is a mask.
Node* HitBelow(Node& node, const Affine& transform, Vec2 position) {
  const bool inside = !node.LocalRect().IsEmpty() && node.LocalRect().Contains(transform.Inverse() * position);
  if (!inside && node.Peek<Mask>()) return nullptr;
  for (int i = node.ChildCount() - 1; i >= 0; --i) {
    Node& child = node.Child(i);
    // A nested canvas is left out because HitTest visits each canvas in its own turn.
    if (!child.IsActive() || child.Peek<Canvas>()) continue;
    if (Node* hit = HitBelow(child, transform * child.DrawnTransform(), position)) return hit;
  }
  // A node without a running target lets the pointer through to what is beneath.
  return inside && !TargetsOn(&node).empty() ? &node : nullptr;
}

class PointerRouter : public EngineService {
 public:
  void OnPointerEvents() override {
    m_pressedThisFrame.reset();
    for (const InputEvent& event : Input::Events()) {
      // Relies on the enum's order: the kinds after Wheel are not the pointer's.
      if (event.kind > InputEvent::Kind::Wheel) continue;
      m_event.position = event.position;
      if (event.kind == InputEvent::Kind::PointerDown) Press();
      if (event.kind == InputEvent::Kind::PointerMove) Move();
      if (event.kind == InputEvent::Kind::PointerUp) Release();
      if (event.kind == InputEvent::Kind::Wheel) {
        NearestTarget(HitTest(event.position), [&](PointerTarget& target) { return target.OnWheel(event.wheel); });
      }
    }
  }

  // A press that closes a popup was still over the UI, although the popup is gone by the time the game asks.
  bool IsOverUI() const {
    // In a frame with a press, the answer found at that press counts; otherwise the pointer's
    // present position is tested.
    return m_pressedThisFrame ? *m_pressedThisFrame : HitTest(Input::PointerPosition()) != nullptr;
  }

 private:
  void Press() {
    m_event.pressPosition = m_event.position;
    m_pressed = HitTest(m_event.position);
    m_pressedThisFrame = static_cast<bool>(m_pressed);
    Tell(m_pressed.Get(), &PointerTarget::OnPointerDown);
  }

  void Move() {
    // Measured from the press and not from the last move, so slow movement adds up. Pressed at
    // 100, 100, a move to 100, 108 changes nothing, and one to 100, 112 looks for a target to
    // drag. If none takes it, the press goes on and the next move asks again.
    const Vec2 moved = m_event.position - m_event.pressPosition;
    if (m_pressed && Length(moved) > kDragThreshold) {
      m_dragged = NearestTarget(m_pressed.Get(), [&](PointerTarget& target) { return target.TakesDrag(moved); });
      if (m_dragged) {
        // Forgetting the pressed node here is what prevents a click when the drag ends, and a
        // second start of the drag.
        Tell(std::exchange(m_pressed, nullptr).Get(), &PointerTarget::OnPointerUp);
        Tell(*m_dragged, &PointerTarget::OnBeginDrag);
      }
    }
    // The move that begins a drag is also its first OnDrag.
    if (m_dragged) Tell(*m_dragged, &PointerTarget::OnDrag);
  }

  void Release() {
    if (const auto dragged = std::exchange(m_dragged, nullptr)) Tell(*dragged, &PointerTarget::OnEndDrag);
    const Node* pressed = std::exchange(m_pressed, nullptr).Get();
    // A button may shrink while it is held, so it is released before the test for a click.
    Tell(pressed, &PointerTarget::OnPointerUp);
    // Sliding off the node before letting go cancels the click, as does something else now
    // covering it.
    if (!pressed || HitTest(m_event.position) != pressed) return;
    log::Info("Clicked {}", pressed->Name());
    Tell(pressed, &PointerTarget::OnPointerClick);
  }

  using Message = void (PointerTarget::*)(const PointerEvent&);

  void Tell(const Node* node, Message message) {
    for (PointerTarget* target : TargetsOn(node)) Tell(*target, message);
  }

  void Tell(PointerTarget& target, Message message) {
    // Checked again for each target, because the handler of an earlier one on the same node may
    // have stopped it.
    if (target.IsRunning()) RunStep(target, [&] { (target.*message)(m_event); });
  }

  PointerEvent m_event;
  Ref<Node> m_pressed;
  Ref<PointerTarget> m_dragged;
  std::optional<bool> m_pressedThisFrame;
};

}  // namespace

PointerTarget::PointerTarget() { Engine::Current().Service<PointerRouter>(); }

Node* HitTest(Vec2 position) {
  const std::vector<Canvas*> canvases = Canvas::InOrder();
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    Node& node = (*canvas)->GetNode();
    if (Node* hit = HitBelow(node, node.WorldTransform(), position)) return hit;
  }
  return nullptr;
}

bool IsPointerOverUI() { return Engine::Current().Service<PointerRouter>().IsOverUI(); }

}  // namespace skewer::ui
