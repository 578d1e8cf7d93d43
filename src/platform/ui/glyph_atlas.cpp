/*
 * Draws glyphs on demand into the sprite library's glyph band and remembers them by font,
 * character, size and outline. Get looks a glyph up or has Make rasterize it, grow it with Stamp
 * and write it into a row chosen by RowFor. Rows and remembered glyphs live and die together: when
 * the band is full both are dropped and the generation goes up, so sprites obtained earlier must
 * be fetched again.
 */
#include "platform/ui/glyph_atlas.h"

#include <utility>

#include "platform/graphics/sprite_library.h"
#include "platform/ui/typefaces.h"

namespace skewer::ui {
namespace {

// With the widest outline its cell still fits the smallest glyph band.
constexpr int kLargestGlyph = 360;
constexpr int kOutlineSteps = 4;
constexpr int kGutter = 2;

int RoundUp(int value, int multiple) { return (value + multiple - 1) / multiple * multiple; }

// Copies the glyph into `cell`, grown all round by a disc of that radius.
void Stamp(const Bitmap& glyph, float radius, int margin, Bitmap& cell) {
  struct Spot {
    int x, y;
    float weight;
  };
  std::vector<Spot> disc;
  const int reach = static_cast<int>(std::ceil(radius));
  for (int y = -reach; y <= reach; ++y) {
    for (int x = -reach; x <= reach; ++x) {
      // Full weight up to the radius, then fading out over one pixel. A radius of 0 leaves only
      // the centre, which makes a plain copy.
      const float weight = Clamp01(radius + 1 - Length(Vec2(x, y)));
      if (weight > 0) disc.push_back({x, y, weight});
    }
  }

  for (int y = 0; y < glyph.height; ++y) {
    for (int x = 0; x < glyph.width; ++x) {
      const float coverage = *glyph.At(x, y);
      if (coverage == 0) continue;
      for (const Spot& spot : disc) {
        std::uint8_t* pixel = cell.At(margin + x + spot.x, margin + y + spot.y);
        const auto value = static_cast<std::uint8_t>(coverage * spot.weight);
        // Keeps the strongest value where discs overlap; adding them up would overflow the byte
        // and thicken soft edges.
        if (value > *pixel) std::fill_n(pixel, 4, value);
      }
    }
  }
}

}  // namespace

const Sprite* GlyphAtlas::Get(Font font, char32_t character, float pixels, float outline) {
  const int size = std::clamp(static_cast<int>(std::lround(pixels)), 1, kLargestGlyph);
  const int steps = std::clamp(static_cast<int>(std::lround(outline * kOutlineSteps)), 0, 255);
  // The clamps above keep each part within its own bits: the size within 16, the steps within 8.
  const std::uint64_t key =
      std::uint64_t(font) << 56 | std::uint64_t(steps) << 48 | std::uint64_t(size) << 32 | character;
  auto found = m_glyphs.find(key);
  if (found == m_glyphs.end()) {
    Sprite made = Make(font, character, size, static_cast<float>(steps) / kOutlineSteps);
    found = m_glyphs.emplace(key, std::move(made)).first;
  }
  // A glyph without pixels, such as a space, is remembered as a sprite without a texture, so it is
  // not rasterized again.
  return found->second.texture ? &found->second : nullptr;
}

Sprite GlyphAtlas::Make(Font font, char32_t character, int pixels, float outline) {
  const auto raster = Engine::Current().Service<Typefaces>().Rasterize(font, character, pixels);
  if (raster.bitmap.pixels.empty()) return {};

  const int margin = kGutter + static_cast<int>(std::ceil(outline));
  Bitmap cell = Bitmap::Transparent(raster.bitmap.width + 2 * margin, raster.bitmap.height + 2 * margin);
  Stamp(raster.bitmap, outline, margin, cell);

  SpriteLibrary& library = Engine::Current().Service<SpriteLibrary>();
  const Vec2 pageSize(library.Pages().Describe().width, library.Pages().Describe().height);
  const int layer = library.GlyphBand().layer;
  Row& row = RowFor(cell.width, cell.height);
  const int x = std::exchange(row.used, row.used + cell.width);

  // The sprite leaves out the cell's outermost texels, which filtering would mix with its neighbours'.
  const Vec2 size(cell.width - 2, cell.height - 2);
  const Vec2 pen(margin + raster.originX - 1, cell.height - 1 - margin - raster.originY);
  const Vec2 topLeft(x + 1, row.y + 1);
  library.Pages().Write(layer, x, row.y, std::move(cell));
  return {.size = size,
          .pivot = pen / size,
          .texture = &library.Pages(),
          .layer = layer,
          .uv = {(topLeft + Vec2(0, size.y)) / pageSize, (topLeft + Vec2(size.x, 0)) / pageSize}};
}

GlyphAtlas::Row& GlyphAtlas::RowFor(int width, int height) {
  SpriteLibrary& library = Engine::Current().Service<SpriteLibrary>();
  const int pageWidth = library.Pages().Describe().width;
  const auto [layer, top, bottom] = library.GlyphBand();
  // Rounded to multiples of 8 so that glyphs of similar height share rows: 21 and 24 both go into
  // a row of 24.
  height = RoundUp(height, 8);
  for (Row& row : m_rows) {
    if (row.height == height && row.used + width <= pageWidth) return row;
  }
  int y = m_rows.empty() ? top : m_rows.back().y + m_rows.back().height;
  if (y + height > bottom) {
    // Destroys the sprites that Get has pointed to, so those pointers must not be used after the
    // generation changes.
    m_rows.clear();
    m_glyphs.clear();
    ++m_generation;
    y = top;
  }
  return m_rows.emplace_back(y, height, 0);
}

}  // namespace skewer::ui
