#pragma once

#include <memory>

#include "base/math.h"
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
  // The part given as fractions, from the bottom left.
  Surface Part(const Rect& fractions) const;
};

// Draws the running engine's scenes with the current OpenGL ES context, which must outlive it. It keeps the last
// picture it painted, and paints again only the parts of it that change.
class Painter {
 public:
  Painter();
  ~Painter();

  // Fills the surface: the picture, and black bars around it.
  void Paint(const Surface& surface);
  // Paints away from the window. The result is there when this returns.
  void PaintOffscreen(int width, int height);
  Bitmap Capture(int width, int height);
  // The next paint paints all of the picture.
  void Forget();

  // Of the last paint: its batches, whether all of them were drawn or only those over what changed.
  int DrawCalls() const;

 private:
  struct Device;

  // Into the kept picture, and from there into the window where one is given.
  void Render(int width, int height, const Surface* window);

  std::unique_ptr<Device> m_device;
};

}  // namespace skewer
