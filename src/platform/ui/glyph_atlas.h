#pragma once

#include <optional>
#include <unordered_map>

#include "platform/engine.h"
#include "platform/font.h"
#include "platform/graphics/sprite.h"

namespace skewer::ui {

// The glyphs drawn so far, packed in rows into the sprite pages' glyph band. When that is full it starts afresh.
class GlyphAtlas : public EngineService {
 public:
  // A sprite measured in real pixels, with its pivot at the pen; none for a space. It lasts until the next call.
  const Sprite* Get(Font font, char32_t character, float pixels, float outline);

  // Changes when it starts afresh, which spoils the glyphs already in a draw list.
  int Generation() const { return m_generation; }

 private:
  struct Row {
    int y, height, used;
  };

  Sprite Make(Font font, char32_t character, int pixels, float outline);
  Row& RowFor(int width, int height);

  std::unordered_map<std::uint64_t, Sprite> m_glyphs;
  std::vector<Row> m_rows;
  int m_generation = 0;
};

}  // namespace skewer::ui
