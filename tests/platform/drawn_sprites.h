#pragma once

#include <vector>

#include "platform/graphics/draw_list.h"
#include "platform/scene/node.h"

namespace skewer {

struct DrawnSprite {
  Rect bounds;
  std::array<std::uint8_t, 4> color;
};

// What a renderer draws now, in world coordinates. A layout pixel is `unitsPerPixel` long, as it is 1 under a canvas.
inline std::vector<DrawnSprite> DrawnSprites(const Renderer& renderer, float unitsPerPixel = 1) {
  constexpr std::size_t kVerticesPerSprite = 6;
  DrawList list;
  list.state = {.transform = renderer.GetNode().WorldTransform(),
                .clip = Rect::Around(Vec2(0), Vec2(1e6f)),
                .unitsPerPixel = unitsPerPixel};
  renderer.Draw(list);

  std::vector<DrawnSprite> sprites;
  list.EndPass();
  for (std::size_t i = 0; i < list.Vertices().size(); ++i) {
    const DrawList::Vertex& vertex = list.Vertices()[i];
    if (i % kVerticesPerSprite == 0) sprites.push_back({{vertex.position, vertex.position}, vertex.color});
    sprites.back().bounds = sprites.back().bounds.Including(vertex.position);
  }
  return sprites;
}

}  // namespace skewer
