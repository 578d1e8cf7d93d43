#pragma once

#include "platform/graphics/renderer.h"

namespace skewer::ui {

// A sprite in its node's rectangle. Without a sprite it draws nothing.
class Image : public Renderer {
 public:
  enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

  const Sprite* sprite = nullptr;
  // Shown instead while it is set.
  const Sprite* overrideSprite = nullptr;
  Color color = Color::White();
  // Keeps the sprite's proportions inside the rectangle. A sliced sprite always fills it.
  bool keepAspect = true;
  // How much of it shows. A sliced sprite grows and keeps its round end; any other is cut off. The circular fills
  // start at the top.
  float fillAmount = 1;
  Fill fill = Fill::FromLeft;
  // For a sprite that shows nothing outside the round or oval that fits it: only that is drawn, which costs less.
  bool round = false;

  // Gives the node the sprite's own size.
  void SetNativeSize();

  void Draw(DrawList& list) const override;
};

}  // namespace skewer::ui
