#include "platform/graphics/renderer.h"

#include "platform/graphics/draw_list.h"
#include "platform/scene.h"
#include "platform/screen.h"

namespace skewer {

void SpriteRenderer::Draw(DrawList& list) const {
  if (!sprite) return;
  if (size == Vec2(0)) {
    list.Add(*sprite, Affine(), color);
  } else {
    list.AddSliced(*sprite, Rect::FromSize(-sprite->pivot * size, size), color);
  }
}

std::vector<Canvas*> Canvas::InOrder() {
  std::vector<Canvas*> canvases;
  for (const Ref<Canvas>& canvas : Scenes::FindAll<Canvas>()) {
    if (canvas->IsRunning()) canvases.push_back(canvas.Get());
  }
  std::ranges::stable_sort(canvases, {}, &Canvas::sortingOrder);
  return canvases;
}

void Canvas::OnCreate() {
  if (!GetNode().Parent() || !GetNode().Parent()->FindAbove<Canvas>()) GetNode().SetFrame({.size = Screen::Size()});
}

}  // namespace skewer
