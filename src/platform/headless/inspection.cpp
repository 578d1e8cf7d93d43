/*
 * Judges what can be seen and pressed from the scene's nodes, without drawing. VisiblePart clips a
 * node to the screen and to the masks above it; IsVisible tests that part, and TapPoint probes it
 * with the game's own hit test. The lists of labels and controls are built on these two.
 */
#include "platform/headless/inspection.h"

#include "platform/ui.h"

namespace skewer::inspection {
namespace {

// A mask on the node itself does not clip it. If nothing is left, the result may have its min
// beyond its max, which IsVisible tests for.
Rect VisiblePart(const Node& node) {
  Rect part = node.WorldRect().Intersection(Screen::Area());
  for (const Node* above = node.Parent(); above; above = above->Parent()) {
    if (above->Peek<Mask>()) part = part.Intersection(above->WorldRect());
  }
  return part;
}

bool Covers(const Node& node, const Rect& area) {
  const Rect part = VisiblePart(node);
  return part.Contains(area.min) && part.Contains(area.max);
}

}  // namespace

bool IsVisible(const Node& node) {
  if (!node.IsActiveInScene()) return false;
  for (const Node* each = &node; each; each = each->Parent()) {
    if (each->Opacity() <= 0) return false;
  }
  const Rect part = VisiblePart(node);
  // A node without a canvas above it is not tested against the screen. A part of zero size still
  // counts as visible.
  return !node.FindAbove<Canvas>() || (part.min.x <= part.max.x && part.min.y <= part.max.y);
}

std::vector<const ui::Label*> VisibleLabels() {
  std::vector<const ui::Label*> labels;
  for (const Ref<ui::Label>& label : Scenes::FindAll<ui::Label>()) {
    if (label->IsRunning() && !label->text.empty() && IsVisible(label->GetNode())) labels.push_back(label.Get());
  }
  return labels;
}

std::optional<Vec2> TapPoint(const Node& node) {
  if (!IsVisible(node)) return std::nullopt;
  const Rect part = VisiblePart(node);
  // A pointer target must be hit itself, because a control inside it would take the press.
  const bool isTarget = node.Peek<ui::PointerTarget>() != nullptr;
  // Tries the centre first, then points nearer the edges: for a part from x = 100 to 200, these
  // are 150, 120 and 180.
  for (const float y : {0.5f, 0.2f, 0.8f}) {
    for (const float x : {0.5f, 0.2f, 0.8f}) {
      const Node* hit = ui::HitTest(part.At({x, y}));
      if (hit && (isTarget ? hit == &node : hit->IsAtOrBelow(node) || node.IsAtOrBelow(*hit))) return part.At({x, y});
      // Most controls that are out of reach lie behind a popup's backdrop, where no other point does better.
      if (hit && Covers(*hit, part)) return std::nullopt;
    }
  }
  return std::nullopt;
}

std::vector<Node*> TappableNodes() {
  std::vector<Node*> nodes;
  for (const Ref<ui::PointerTarget>& target : Scenes::FindAll<ui::PointerTarget>()) {
    Node* node = &target->GetNode();
    // Lists a node once even if it has two targets, provided that they follow each other.
    if (!target->IsRunning() || !target->IsTappable() || (!nodes.empty() && nodes.back() == node)) continue;
    if (TapPoint(*node)) nodes.push_back(node);
  }
  return nodes;
}

}  // namespace skewer::inspection
