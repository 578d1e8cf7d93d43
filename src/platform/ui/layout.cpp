/*
 * Sizes nodes to their content and places children in stacks and grids. Each layout first runs
 * Fit, which may change its own node's size, and then Arrange, which divides the resulting inner
 * rectangle among the children. Both get their children from FittedChildren, which fits nested
 * layouts first, so sizes are settled from the inside out. The y axis points up, so whatever runs
 * from the top counts downwards.
 */
#include "platform/ui/layout.h"

#include "platform/scene/node.h"
#include "platform/ui/label.h"

namespace skewer::ui {
namespace {

Vec2 Total(const Insets& padding) { return {padding.left + padding.right, padding.top + padding.bottom}; }

Rect Inner(const Node& node, const Insets& padding) {
  const Rect outer = node.LocalRect();
  return {outer.min + Vec2(padding.left, padding.bottom), outer.max - Vec2(padding.right, padding.top)};
}

// Differing anchors on an axis mean that the parent decides the length there.
bool Stretches(const Node& node, int axis) {
  return node.GetFrame().anchorMin[axis] != node.GetFrame().anchorMax[axis];
}

void SetLength(Node& node, int axis, float length) {
  Vec2 size = node.Size();
  size[axis] = length;
  node.SetSize(size);
}

void Put(Node& node, const Rect& place) {
  node.SetSize(place.Size());
  // A node's position is that of its pivot, so the matching point of the rectangle is used: a
  // pivot of 0.5, 0.5 gives its centre.
  node.SetLocalPosition(place.At(node.GetFrame().pivot));
}

}  // namespace

std::vector<Node*> Layout::FittedChildren() const {
  std::vector<Node*> children = GetNode().Children();
  // Inactive and ignored children take up neither length nor spacing.
  std::erase_if(children, [](const Node* child) { return !child->IsActive() || child->Peek<IgnoreLayout>(); });
  for (const Node* child : children) {
    if (Layout* layout = child->Peek<Layout>()) layout->Fit();
  }
  return children;
}

void Layout::Update() {
  Fit();
  Arrange();
}

void RebuildLayout(Node& node) {
  // Twice, because a text's height depends on the width that its parent has only just given it.
  for (int pass = 0; pass < 2; ++pass) {
    for (const Ref<Layout>& layout : node.FindAllBelow<Layout>()) {
      layout->Fit();
      layout->Arrange();
    }
  }
}

float Stack::FixedLength(const std::vector<Node*>& children) const {
  // Starting at minus one spacing leaves a gap only between children: three of 50 with a spacing
  // of 10 give 170. Stretching ones add their gap but no length.
  float length = children.empty() ? 0 : -options.spacing;
  for (const Node* child : children) length += options.spacing + (Stretches(*child, axis) ? 0 : child->Size()[axis]);
  return length;
}

void Stack::Fit() {
  if (options.fitContent) SetLength(GetNode(), axis, FixedLength(FittedChildren()) + Total(options.padding)[axis]);
}

void Stack::Arrange() {
  const std::vector<Node*> children = FittedChildren();
  const Rect inner = Inner(GetNode(), options.padding);
  const int across = 1 - axis;
  const auto stretching = std::ranges::count_if(children, [&](const Node* child) { return Stretches(*child, axis); });
  const float spare = inner.Size()[axis] - FixedLength(children);

  // A column fills from the top, so an align.y of 1 must leave nothing before the first child.
  const float before = axis == kRow ? options.align.x : 1 - options.align.y;
  float used = stretching > 0 ? 0 : spare * before;
  for (Node* child : children) {
    Vec2 size = child->Size();
    // Two stretching children share a spare 200 as 100 each. When the others already overflow, the
    // spare is negative and they get 0.
    if (Stretches(*child, axis)) size[axis] = std::max(spare, 0.0f) / static_cast<float>(stretching);
    if (Stretches(*child, across)) size[across] = inner.Size()[across];

    // This sets the position across the stack; the next line replaces the one along it.
    Vec2 corner = inner.min + (inner.Size() - size) * options.align;
    corner[axis] = axis == kRow ? inner.min.x + used : inner.max.y - used - size.y;
    Put(*child, Rect::FromSize(corner, size));
    used += size[axis] + options.spacing;
  }
}

int Grid::Columns() const {
  if (options.columns > 0) return options.columns;
  // The last column needs no gap after it, so one spacing is added: a width of 320 holds three
  // cells of 100 with gaps of 10. The small extra keeps a rounding error from losing a column.
  const float width = Inner(GetNode(), options.padding).Size().x + options.spacing.x + 0.01f;
  return std::max(1, static_cast<int>(width / (options.cell.x + options.spacing.x)));
}

Vec2 Grid::BlockSize(int cells) const {
  // Without this, no rows would give a negative height of one spacing.
  if (cells == 0) return Vec2(0);
  // Rounds up, so 7 cells in 3 columns take 3 rows.
  const int rows = (cells + Columns() - 1) / Columns();
  return Vec2(Columns(), rows) * (options.cell + options.spacing) - options.spacing;
}

void Grid::Fit() {
  if (!options.fitContent) return;
  SetLength(GetNode(), 1, BlockSize(static_cast<int>(FittedChildren().size())).y + Total(options.padding).y);
}

void Grid::Arrange() {
  const std::vector<Node*> children = FittedChildren();
  const Rect inner = Inner(GetNode(), options.padding);
  const Vec2 block = BlockSize(static_cast<int>(children.size()));
  // The bottom left corner of the top left cell, hence one cell's height below the block's top.
  const Vec2 firstCell = inner.min + (inner.Size() - block) * options.align + Vec2(0, block.y - options.cell.y);
  const int columns = Columns();
  for (int i = 0; Node * child : children) {
    // With 3 columns, i = 4 gives 1, -1: the second cell of the second row.
    const Vec2 step(i % columns, -(i / columns));
    Put(*child, Rect::FromSize(firstCell + step * (options.cell + options.spacing), options.cell));
    ++i;
  }
}

void FitText::Fit() {
  const Label& label = GetNode().Get<Label>();
  // Measuring a text lays it out, so it is skipped while neither the text nor the node's size has
  // changed.
  if (label.text == m_fittedText && GetNode().Size() == m_fittedSize) return;
  SetLength(GetNode(), m_axis, label.PreferredSize(m_axis == kHeight ? GetNode().Size().x : 0)[m_axis]);
  m_fittedText = label.text;
  // Taken after the resize; otherwise the layout's own change would count as a new one in the next
  // frame.
  m_fittedSize = GetNode().Size();
}

}  // namespace skewer::ui
