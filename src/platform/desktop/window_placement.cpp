/*
 * Counts the window's size in whole 16 × 9 steps, takes as many as the room inside the borders and
 * the scaled layout allow, and centres the result in that room.
 */
#include "platform/desktop/window_placement.h"

#include <algorithm>
#include <cmath>

#include "platform/screen.h"

namespace skewer {
namespace {

// A 16:9 size is a whole number of these steps, so that it is exactly 16:9.
constexpr int kStepWidth = 16;
constexpr int kStepHeight = 9;

}  // namespace

WindowArea PlaceWindow(const WindowArea& usable, const WindowBorders& borders, float hiDpiScale) {
  // Rounds down to a half and never below 1: 1.7 becomes 1.5, and 0.8 becomes 1.
  const float scale = std::max(1.0f, std::floor(hiDpiScale * 2) / 2);
  const int roomX = usable.width - borders.left - borders.right;
  const int roomY = usable.height - borders.top - borders.bottom;
  const int largest = int(std::lround(Screen::kWidth * scale)) / kStepWidth;
  const int steps =
      std::max(std::min({roomX / kStepWidth, roomY / kStepHeight, largest}), kSmallestWindowWidth / kStepWidth);
  const int width = steps * kStepWidth;
  const int height = steps * kStepHeight;
  // When the smallest window exceeds the room, the clamp at 0 lets it run over at the right and
  // bottom.
  return {.x = usable.x + borders.left + std::max(0, (roomX - width) / 2),
          .y = usable.y + borders.top + std::max(0, (roomY - height) / 2),
          .width = width,
          .height = height};
}

}  // namespace skewer
