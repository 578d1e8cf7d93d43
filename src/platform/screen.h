#pragma once

#include "base/math.h"

// The picture is always 16:9, and the host puts bars around it. A screen position is in layout pixels from its
// middle, with y up: the same as a world position under a canvas.
namespace skewer::Screen {

inline constexpr float kWidth = 1280;
inline constexpr float kHeight = 720;

inline Vec2 Size() { return {kWidth, kHeight}; }
inline Rect Area() { return Rect::Around(Vec2(0), Size()); }

}  // namespace skewer::Screen
