/*
 * Chooses the typeface that draws a character, measures it and turns it into a bitmap. Find tries
 * the wanted typeface and then the others, and remembers its answer by font and character.
 * Rasterize takes its face from Find, so what is drawn matches what was measured, down to the
 * question mark that stands in for a missing character. Files are opened when first needed.
 */
#include "platform/ui/typefaces.h"

#include <SDL_ttf.h>

#include "platform/resources.h"

namespace skewer {
namespace ui {
namespace {

struct FaceFile {
  const char* path;
  // Evens out how large the typefaces look side by side.
  float scale;
};

// In the order of Font.
constexpr FaceFile kFiles[] = {{"Fonts/MPLUSRounded1c_800ExtraBold.ttf", 1},
                               {"Fonts/Jua_400Regular.ttf", 1.1f},
                               {"Fonts/NanumGothicBold.ttf", 0.95f}};

constexpr int kMeasuringSize = 500;
constexpr char32_t kStandIn = '?';

using FontHandle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

FontHandle OpenFile(const char* path) {
  FontHandle font(TTF_OpenFont(Resources::FullPath(path).c_str(), kMeasuringSize), TTF_CloseFont);
  if (!font) throw Resources::Damaged(path, "it is not a font");
  TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
  return font;
}

bool IsSpace(char32_t c) { return c == ' ' || c == 0xA0 || c == 0x3000; }

}  // namespace

// Two handles on one file, because Rasterize changes the size of `drawing` while the advances in
// Find rely on `measuring` staying at kMeasuringSize.
struct Typefaces::Face {
  FontHandle measuring;
  FontHandle drawing;
};

Typefaces::Typefaces() { TTF_Init(); }

Typefaces::~Typefaces() {
  // Members outlive the destructor's body, so the fonts are closed here, before the library shuts
  // down.
  m_faces = {};
  TTF_Quit();
}

Typefaces::Face& Typefaces::Open(int face) {
  if (!m_faces[face]) m_faces[face].reset(new Face{OpenFile(kFiles[face].path), OpenFile(kFiles[face].path)});
  return *m_faces[face];
}

// The font fills the key's upper 32 bits and the character the lower. The reference stays valid as
// the map grows, since an unordered_map does not move its elements.
const Typefaces::Glyph& Typefaces::Find(Font font, char32_t character) {
  const std::uint64_t key = std::uint64_t(font) << 32 | character;
  if (const auto known = m_glyphs.find(key); known != m_glyphs.end()) return known->second;
  if (character < ' ') return m_glyphs[key];

  for (const int face : {static_cast<int>(font), 0, 1, 2}) {
    TTF_Font* measuring = Open(face).measuring.get();
    int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
    // A typeface may list a character and leave it blank.
    if (TTF_GlyphIsProvided32(measuring, character) &&
        TTF_GlyphMetrics32(measuring, character, &left, &right, &bottom, &top, &advance) == 0 &&
        (top > bottom || IsSpace(character))) {
      // An advance of 450 at the measuring size, in a face with scale 1.1, is stored as 1.1 * 450
      // / 500 = 0.99.
      return m_glyphs[key] = {face, kFiles[face].scale * static_cast<float>(advance) / kMeasuringSize};
    }
  }
  return m_glyphs[key] = {-1, character == kStandIn ? 0 : Find(font, kStandIn).advance};
}

Typefaces::Raster Typefaces::Rasterize(Font font, char32_t character, int pixels) {
  if (character < ' ' || IsSpace(character)) return {};
  if (Find(font, character).face < 0) character = kStandIn;
  const int face = Find(font, character).face;
  if (face < 0) return {};

  TTF_Font* drawing = Open(face).drawing.get();
  TTF_SetFontSize(drawing, static_cast<int>(std::lround(static_cast<float>(pixels) * kFiles[face].scale)));
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      TTF_RenderGlyph32_Blended(drawing, character, {255, 255, 255, 255}), SDL_FreeSurface);
  if (!surface) return {};

  // The surface is a whole line high; only the inked part is kept.
  const auto alphaAt = [&](int x, int y) {
    return static_cast<const std::uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x] >> 24;
  };
  // The bounds start inside out, so a surface without ink leaves maxX at -1.
  int minX = surface->w, minY = surface->h, maxX = -1, maxY = -1;
  for (int y = 0; y < surface->h; ++y) {
    for (int x = 0; x < surface->w; ++x) {
      if (alphaAt(x, y) == 0) continue;
      minX = std::min(minX, x), maxX = std::max(maxX, x);
      minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
  }
  if (maxX < 0) return {};

  int left = 0, top = 0;
  TTF_GlyphMetrics32(drawing, character, &left, nullptr, nullptr, &top, nullptr);
  // The pen stands at the surface's left edge, or further in when the glyph reaches left of it;
  // cropping then shifts it. With `left` at -3 and ink from column 0, originX is 3.
  Raster raster{Bitmap::Transparent(maxX - minX + 1, maxY - minY + 1), std::max(0, -left) - minX,
                std::max(TTF_FontAscent(drawing), top) - minY};
  for (int y = minY; y <= maxY; ++y) {
    // All four channels get the coverage, which makes this white with premultiplied alpha.
    for (int x = minX; x <= maxX; ++x) std::fill_n(raster.bitmap.At(x - minX, y - minY), 4, alphaAt(x, y));
  }
  return raster;
}

}  // namespace ui

bool AnyFontDraws(char32_t character) {
  return Engine::Current().Service<ui::Typefaces>().Find(Font::Rounded, character).face >= 0;
}

}  // namespace skewer
