#pragma once

#include "base/math.h"
#include "platform/scene/component.h"

namespace skewer::ui {

// Sizes its node or places its node's active children, late in every frame.
class Layout : public Component {
 public:
  // Gives the node the size of its content, if it is set to.
  virtual void Fit() {}
  virtual void Arrange() {}

 protected:
  void OnStart() override { Update(); }
  void OnLateFrame() override { Update(); }

  // The children to be placed, each already fitted.
  std::vector<Node*> FittedChildren() const;

 private:
  void Update();
};

// Brings the layouts at and below a node up to date now, for code that needs their sizes in this frame.
void RebuildLayout(Node& node);

// A child that its parent's layout leaves alone, such as a background.
class IgnoreLayout : public Component {};

struct StackOptions {
  float spacing = 0;
  Insets padding;
  // Where the children gather in the room that is left over, as one of the anchors.
  Vec2 align{0.5f};
  // The node grows and shrinks with its children along the stack, as a scroll view's content does.
  bool fitContent = false;
};

// A row from the left or a column from the top. A child that is placed with Fill stretches across the stack and
// shares the length that the others leave.
class Stack : public Layout {
 public:
  enum Axis { kRow, kColumn };

  Stack(Axis along, StackOptions stackOptions) : axis(along), options(stackOptions) {}

  Axis axis;
  StackOptions options;

  void Fit() override;
  void Arrange() override;

 private:
  float FixedLength(const std::vector<Node*>& children) const;
};

struct GridOptions {
  Vec2 cell{100};
  Vec2 spacing{0};
  // 0 for as many as fit.
  int columns = 0;
  Insets padding;
  Vec2 align{0.5f, 1};
  // The node's height follows its rows.
  bool fitContent = false;
};

// Equal cells, row by row from the top left.
class Grid : public Layout {
 public:
  explicit Grid(GridOptions gridOptions) : options(gridOptions) {}

  GridOptions options;

  void Fit() override;
  void Arrange() override;

 private:
  int Columns() const;
  Vec2 BlockSize(int cells) const;
};

// Makes its node as wide as its Label's one line, or as high as its wrapped text.
class FitText : public Layout {
 public:
  enum Axis { kWidth, kHeight };

  explicit FitText(Axis fitted) : m_axis(fitted) {}

  void Fit() override;

 private:
  Axis m_axis;
  std::string m_fittedText;
  Vec2 m_fittedSize{-1};
};

}  // namespace skewer::ui
