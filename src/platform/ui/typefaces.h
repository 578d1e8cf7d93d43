#pragma once

#include <array>
#include <unordered_map>

#include "platform/engine.h"
#include "platform/font.h"
#include "platform/graphics/bitmap.h"

namespace skewer::ui {

// The game's three typefaces, and which of them draws each character.
class Typefaces : public EngineService {
 public:
  struct Glyph {
    // Of the typeface, or -1 where none has the character.
    int face = -1;
    // As a fraction of the size, so that text wraps alike at every resolution.
    float advance = 0;
  };

  struct Raster {
    // White with the glyph's coverage as alpha; empty for a space.
    Bitmap bitmap;
    // Where the pen stands, from its top left.
    int originX = 0;
    int originY = 0;
  };

  Typefaces();
  ~Typefaces() override;

  const Glyph& Find(Font font, char32_t character);
  Raster Rasterize(Font font, char32_t character, int pixels);

 private:
  struct Face;

  Face& Open(int face);

  std::array<std::unique_ptr<Face>, 3> m_faces;
  std::unordered_map<std::uint64_t, Glyph> m_glyphs;
};

}  // namespace skewer::ui
