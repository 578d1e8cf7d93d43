#pragma once

#include <memory>

#include "platform/graphics/bitmap.h"

namespace skewer {

// A rectangle of real pixels in a framebuffer, from its bottom left.
struct Surface {
  unsigned framebuffer = 0;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  // The largest 16:9 rectangle in its middle.
  Surface Picture() const;
};

// Draws the running engine's scenes with the current OpenGL ES context, which must outlive it.
class Painter {
 public:
  Painter();
  ~Painter();

  // Fills the surface: the picture, and black bars around it.
  void Paint(const Surface& surface);
  // Paints away from the window. The result is there when this returns.
  void PaintOffscreen(int width, int height);
  Bitmap Capture(int width, int height);

  // Of the last paint.
  int DrawCalls() const;

 private:
  struct Device;

  std::unique_ptr<Device> m_device;
};

}  // namespace skewer
