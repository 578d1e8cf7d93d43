#include "platform/graphics/renderer.h"

#include "platform/engine.h"
#include "platform/graphics/draw_list.h"
#include "platform/scene.h"
#include "platform/screen.h"

namespace skewer {
namespace {

// Every frame and every hit test asks for the canvases, and searching a lobby for them is slow.
std::vector<Ref<Canvas>>& CreatedCanvases() {
  struct List : EngineService {
    std::vector<Ref<Canvas>> canvases;
  };
  return Engine::Current().Service<List>().canvases;
}

// The index of its scene, and then the sibling indices on the way down to it.
std::vector<std::ptrdiff_t> PlaceInTree(const Node& node) {
  if (!node.Parent()) {
    const std::vector<Node*> roots = Scenes::Roots();
    return {std::ranges::find(roots, &node) - roots.begin()};
  }
  std::vector<std::ptrdiff_t> place = PlaceInTree(*node.Parent());
  place.push_back(node.SiblingIndex());
  return place;
}

}  // namespace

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
  for (const Ref<Canvas>& canvas : CreatedCanvases()) {
    if (canvas && canvas->IsRunning()) canvases.push_back(canvas.Get());
  }
  std::ranges::stable_sort(canvases, [](const Canvas* a, const Canvas* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return PlaceInTree(a->GetNode()) < PlaceInTree(b->GetNode());
  });
  return canvases;
}

void Canvas::OnCreate() {
  std::erase_if(CreatedCanvases(), [](const Ref<Canvas>& canvas) { return !canvas; });
  CreatedCanvases().emplace_back(this);
  if (!GetNode().Parent() || !GetNode().Parent()->FindAbove<Canvas>()) GetNode().SetFrame({.size = Screen::Size()});
}

}  // namespace skewer
