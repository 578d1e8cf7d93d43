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
  // Brings it up to date on the device and selects it.
  void Bind();
  // Whether binding it would change nothing on the device.
  bool IsUpToDate() const { return m_name != 0 && m_patches.empty(); }
  // How many textures have been made on the device so far.
  static int MadeOnDevice();

 private:
  struct Patch {
    int layer, x, y;
    Bitmap pixels;
  };

  void Create();
  static void Upload(const Patch& patch);

  Description m_description;
  std::vector<Patch> m_patches;
  unsigned m_name = 0;
};

}  // namespace skewer
