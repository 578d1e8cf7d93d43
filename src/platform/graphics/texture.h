#pragma once

#include <string>
#include <vector>

#include "base/math.h"
#include "platform/graphics/bitmap.h"

namespace skewer {

// Layers of equal size on the graphics device. Nothing is read or sent there until it is first drawn, so a game
// that never draws needs no device.
class Texture {
 public:
  struct Description {
    int width = 0;
    int height = 0;
    int layers = 1;
    // Packaged pictures for the first layers.
    std::vector<std::string> files;
    // The layers after those hold the same pictures at half size, four to a layer. Software renderers sample these
    // faster than mipmaps.
    bool halfCopies = false;
    // For a picture of its own: the largest size, in real pixels on a screen 720 pixels high, at which it is drawn.
    // It keeps no more texels than that needs on the screen it is drawn on. Zero keeps all that the file has.
    Vec2 largestShown{0};
    // Holds its one file at half size, each texel the mean of four: the copy of a picture of its own for where it
    // is drawn much smaller. Its width and height are the half's.
    bool halved = false;
  };

  explicit Texture(Description description) : m_description(std::move(description)) {}
  ~Texture() { Unload(); }
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  const Description& Describe() const { return m_description; }
  // The layer of a file's half-size copy, and its top left corner there as a fraction.
  std::pair<int, Vec2> HalfCopyOf(int file) const;

  // Replaces pixels, which must have their alpha premultiplied.
  void Write(int layer, int x, int y, Bitmap pixels);
  // Frees its memory on the device. Only the files come back when it is drawn again.
  void Unload();
  // Brings it up to date on the device and selects it, for a screen with that many real pixels for each of 720 lines.
  void Bind(float sharpness = 1);
  // Texels across and down each layer on the device; zero before it is first drawn.
  std::pair<int, int> Size() const { return m_size; }
  // Whether binding it would change nothing on the device.
  bool IsUpToDate() const { return m_name != 0 && m_patches.empty(); }
  // How many textures have been made on the device so far.
  static int MadeOnDevice();

 private:
  struct Patch {
    int layer, x, y;
    Bitmap pixels;
  };

  // How many texels each layer has on the device.
  std::pair<int, int> SizeFor(float sharpness) const;
  void Create(std::pair<int, int> size);
  static void Upload(const Patch& patch);

  Description m_description;
  std::vector<Patch> m_patches;
  unsigned m_name = 0;
  std::pair<int, int> m_size;
};

}  // namespace skewer
