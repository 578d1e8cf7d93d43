#pragma once

#include "base/math.h"
#include "platform/scene/component.h"

namespace skewer {

class DrawList;
struct Sprite;

enum class Blend { Normal, Additive };

// Each renderer has its own, so changing one changes nothing else.
struct Material {
  // Multiplies all that the renderer draws.
  Color color = Color::White();
  Blend blend = Blend::Normal;
};

// A component that draws. Under a canvas renderers are drawn in the order of the tree. Elsewhere every camera that
// sees their layer draws them, lowest `sortingOrder` first and in the order of the tree among equals.
class Renderer : public Component {
 public:
  int sortingOrder = 0;
  Material material;

  // A headless game seldom draws, so this must change nothing that the game can see.
  virtual void Draw(DrawList& list) const = 0;
};

// All renderers at and below its node are sorted among themselves, and as one with everything else.
class SortingGroup : public Component {
 public:
  int sortingOrder = 0;
};

class SpriteRenderer : public Renderer {
 public:
  const Sprite* sprite = nullptr;
  Color color = Color::White();
  // In units. Where it is 0 the sprite has its own size.
  Vec2 size{0};

  explicit SpriteRenderer(const Sprite* shown = nullptr, int order = 0) : sprite(shown) { sortingOrder = order; }

  void Draw(DrawList& list) const override;
};

// Its node fills the screen, and all below it is drawn over what the cameras see: the canvas with the highest order
// last, and a later scene's last among equals. A canvas below another canvas keeps its own rectangle and only lifts
// its part of the tree to its own order.
class Canvas : public Component {
 public:
  int sortingOrder = 0;

  explicit Canvas(int order = 0) : sortingOrder(order) {}

  // The running canvases, in the order they are drawn.
  static std::vector<Canvas*> InOrder();

 protected:
  void OnCreate() override;
};

// Under a canvas: nothing below its node is drawn or touched outside the node's rectangle.
class Mask : public Component {};

}  // namespace skewer
