#pragma once

#include <optional>
#include <vector>

#include "platform/graphics/frame_plan.h"
#include "platform/graphics/painter.h"

namespace skewer {

// The pixels of a viewport that hold an area of a pass, and a pixel more on each side.
Surface PixelsOf(const Rect& area, const FramePlan::Pass& pass, const Surface& viewport);
// Of the same framebuffer. Empty where they do not meet.
Surface Overlap(const Surface& a, const Surface& b);

// Where a picture that shows `was` must be drawn again to show `now`: in a few rectangles of its pixels, outside of
// which both plans colour every pixel alike. None when the whole of it had better be drawn again.
std::optional<std::vector<Surface>> ChangedParts(const FramePlan& was, const FramePlan& now, const Surface& picture);

}  // namespace skewer
