#pragma once

#include <map>
#include <memory>
#include <set>

#include "platform/engine.h"
#include "platform/graphics/sprite.h"
#include "platform/graphics/texture.h"

namespace skewer {

// All that the picture bake made. The packed pages and the glyphs share one texture, so that nearly a whole screen is
// one draw call; each large picture is a texture of its own and is loaded only for scenes that use it.
class SpriteLibrary : public EngineService {
 public:
  SpriteLibrary();

  const Sprite* Find(std::string_view name);
  const std::map<std::string, Sprite, std::less<>>& All() const { return m_sprites; }

  // The rows of the pages' texture that the glyphs have.
  struct Band {
    int layer, top, bottom;
  };

  Texture& Pages() { return *m_pages; }
  const Band& GlyphBand() const { return m_glyphBand; }
  // The large pictures that were looked up since the last call, less the small ones while those wait to be drawn.
  std::set<Texture*> TakeWanted();
  void MakeSmallPicturesWhenDrawn() { m_smallWhenDrawn = true; }

  void OnScenesCleared() override;

 private:
  std::map<std::string, Sprite, std::less<>> m_sprites;
  std::unique_ptr<Texture> m_pages;
  Band m_glyphBand{};
  std::vector<std::unique_ptr<Texture>> m_largePictures;
  std::set<Texture*> m_wanted;
  bool m_smallWhenDrawn = false;
};

}  // namespace skewer
