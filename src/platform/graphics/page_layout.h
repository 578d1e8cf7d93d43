#pragma once

namespace skewer::pages {

// The pages of packed pictures, their half-size copies and the glyphs are layers of one texture, all of one size.
// The bake chooses the pages' height by this rule and the game lays out the layers by it.

// The glyphs take the rows that the last page leaves free, when there are that many; otherwise a layer of their own.
inline constexpr int kLeastGlyphRows = 600;
// Between the lowest picture and the glyphs, so that filtering mixes neither into the other.
inline constexpr int kGlyphGutter = 2;

struct Layout {
  // The half-size copies of the pages, four to a layer, follow the pages.
  int halfLayers = 0;
  bool glyphsOnLastPage = false;
  int layers = 0;
  // The rows of the last page that the glyphs may take, when they are on it.
  int glyphRows = 0;
};

constexpr Layout LayoutOf(int pages, int pageHeight, int lowestOnLastPage) {
  Layout layout{.halfLayers = (pages + 3) / 4};
  layout.glyphRows = pageHeight - lowestOnLastPage - kGlyphGutter;
  layout.glyphsOnLastPage = pages > 0 && layout.glyphRows >= kLeastGlyphRows;
  layout.layers = pages + layout.halfLayers + (layout.glyphsOnLastPage ? 0 : 1);
  return layout;
}

}  // namespace skewer::pages
