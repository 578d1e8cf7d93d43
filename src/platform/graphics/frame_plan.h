#pragma once

#include <optional>
#include <vector>

#include "platform/graphics/camera.h"
#include "platform/graphics/draw_list.h"

namespace skewer {

// What the running scenes look like now, with nothing of the graphics device in it.
struct FramePlan {
  // What one camera sees, or all the canvases.
  struct Pass {
    // The coordinates in the bottom left (min) and top right (max) corners of the viewport.
    Rect view;
    Rect viewport{{0, 0}, {1, 1}};
    std::optional<Color> clearColor;
    std::optional<CameraGlow::Settings> glow;
    float blurRadius = 0;
    std::size_t firstBatch = 0;
    std::size_t endBatch = 0;
    // Of the list's shapes.
    std::size_t firstShape = 0;
    std::size_t endShape = 0;
  };

  DrawList list;
  std::vector<Pass> passes;

  // `sharpness` is the real pixels for each layout pixel.
  void Make(float sharpness);
};

}  // namespace skewer
