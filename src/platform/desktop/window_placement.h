#pragma once

namespace skewer {

// In the desktop's window coordinates.
struct WindowArea {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const WindowArea&) const = default;
};

// What the window manager puts round a window: its title bar and edges.
struct WindowBorders {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
};

inline constexpr int kSmallestWindowWidth = 480;
inline constexpr int kSmallestWindowHeight = 270;

// Where a new window opens, as the area inside its borders: the largest 16:9 picture that fits, borders and all, in
// the display's usable area, in the middle of it. It is never larger than the layout's 1280 × 720 unless the display
// is HiDPI: `hiDpiScale` is the display's pixels for each pixel of an ordinary display, counted in steps of a half,
// and the window may grow by that much. On a display too small for the smallest window, its title bar stays in reach.
WindowArea PlaceWindow(const WindowArea& usable, const WindowBorders& borders, float hiDpiScale);

}  // namespace skewer
