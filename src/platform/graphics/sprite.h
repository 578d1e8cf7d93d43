#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/math.h"

namespace skewer {

class Texture;

// How many layout pixels of a sprite make one unit outside a canvas.
inline constexpr float kPixelsPerUnit = 48;

// A picture within a texture. Sprites are passed as `const Sprite*`, null for none, and last as long as the engine.
struct Sprite {
  std::string name;
  std::string atlas;
  // In layout pixels.
  Vec2 size{0};
  // The borders that keep their size when it is stretched.
  Insets slice;
  Vec2 pivot{0.5f};

  Texture* texture = nullptr;
  int layer = 0;
  // Where its bottom left (min) and top right (max) corners lie in the texture.
  Rect uv{{0, 1}, {1, 0}};
  // A copy at half size, for where it is drawn much smaller than its `texels`: in another layer of the same
  // texture, or for a picture of its own in a texture of its own. The layer is 0 and the texture null where there is
  // none.
  int halfLayer = 0;
  Rect halfUv;
  Texture* halfTexture = nullptr;
  Vec2 texels{0};

  bool opaque = false;
  // The part, as fractions, that nothing shows through.
  Rect solid;
  // White all over, so that it needs no texture.
  bool plain = false;

  // Around its pivot.
  Rect Bounds(float unitsPerPixel = 1) const {
    return Rect::FromSize(-pivot * size * unitsPerPixel, size * unitsPerPixel);
  }
};

// Names are unique over all atlases. Look a large picture up while its scene is being built: that is what has it
// loaded ahead of play.
namespace Sprites {

// A name that does not exist is reported as a fault and gives none; an empty name just gives none.
const Sprite* Get(std::string_view name);
const Sprite* Find(std::string_view name);
// For the scene being built, until the scenes are cleared: its pictures of their own that decode well within a frame
// are made when first drawn rather than with the scene, so that those of popups nobody opens take no memory. A scene
// of play keeps all of them from its start, since no frame of play may make a texture.
void MakeSmallPicturesWhenDrawn();

}  // namespace Sprites

// The sprites of one folder of pictures, such as "Atlas/IconAtlas".
class SpriteAtlas {
 public:
  SpriteAtlas() = default;
  explicit SpriteAtlas(std::string_view path);

  // False for one that was made without a path.
  explicit operator bool() const { return !m_name.empty(); }
  const Sprite* Find(std::string_view name) const;
  std::vector<const Sprite*> All() const;

 private:
  std::string m_name;
};

}  // namespace skewer
