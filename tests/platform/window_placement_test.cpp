/*
 * Checks the size and position given to a new window for various usable areas, frames and pixel
 * scales. A table of cases feeds one loop, which calls PlaceWindow, compares the whole rectangle
 * and then the ratio of its sides. The expected rectangle is the part inside the frame.
 */
#include "platform/desktop/window_placement.h"

#include <gtest/gtest.h>

namespace skewer {
namespace {

constexpr WindowBorders kNoFrame{};
// What one window manager puts round a window: a title bar and thin edges.
constexpr WindowBorders kFrame{.top = 20, .left = 1, .bottom = 5, .right = 1};

TEST(WindowPlacementTest, OpensAtTheLargest16By9ThatFitsWithItsFrameInTheMiddleOfTheUsableArea) {
  struct Case {
    const char* display;
    WindowArea usable;
    WindowBorders borders;
    float hiDpiScale;
    WindowArea expected;
  };
  // In the framed 1024 x 768 case the frame leaves 1022 x 743. 63 steps of 16 x 9 fit, 1008 x 567,
  // and half of the spare 14 and 176 is added to the left and top borders: 8 and 108.
  const Case cases[] = {
      {"1024 x 768, bare", {0, 0, 1024, 768}, kNoFrame, 1, {0, 96, 1024, 576}},
      {"1024 x 768, framed", {0, 0, 1024, 768}, kFrame, 1, {8, 108, 1008, 567}},
      {"1366 x 768, framed", {0, 0, 1366, 768}, kFrame, 1, {43, 31, 1280, 720}},
      {"1920 x 1080, bare", {0, 0, 1920, 1080}, kNoFrame, 1, {320, 180, 1280, 720}},
      {"1920 x 1080 with a panel below", {0, 0, 1920, 1040}, kFrame, 1, {320, 167, 1280, 720}},
      {"a second display with a panel above", {1920, 30, 1280, 994}, kFrame, 1, {1928, 179, 1264, 711}},
      {"4K at twice the pixels", {0, 0, 3840, 2160}, kNoFrame, 2, {640, 360, 2560, 1440}},
      {"4K at one and a half", {0, 0, 3840, 2160}, kNoFrame, 1.5f, {960, 540, 1920, 1080}},
      {"4K a little denser than usual", {0, 0, 3840, 2160}, kNoFrame, 1.25f, {1280, 720, 1280, 720}},
      {"a scale below one", {0, 0, 1920, 1080}, kNoFrame, 0.5f, {320, 180, 1280, 720}},
      {"twice the pixels, but short", {0, 0, 2560, 1600}, kNoFrame, 2, {0, 80, 2560, 1440}},
      {"too small for the smallest window", {0, 0, 400, 300}, kFrame, 1, {1, 22, 480, 270}},
  };
  for (const Case& c : cases) {
    const WindowArea area = PlaceWindow(c.usable, c.borders, c.hiDpiScale);
    EXPECT_EQ(area, c.expected) << c.display << ": " << area.width << " x " << area.height << " at " << area.x << ", "
                                << area.y;
    // Cross-multiplied whole numbers test the ratio exactly, without rounding.
    EXPECT_EQ(area.width * 9, area.height * 16) << c.display;
  }
}

}  // namespace
}  // namespace skewer
