/*
 * Converts points between world and screen by taking their fraction of one rectangle and reading
 * it off in the other, so the two directions undo each other.
 */
#include "platform/graphics/camera.h"

#include "platform/scene.h"
#include "platform/screen.h"

namespace skewer {
namespace {

Vec2 Remap(Vec2 point, const Rect& from, const Rect& to) { return to.At((point - from.min) / from.Size()); }

}  // namespace

Ref<Camera> Camera::Main() {
  Ref<Camera> main;
  for (const Ref<Camera>& camera : Scenes::FindAll<Camera>()) {
    // The comparison is strict, so of cameras with equal depth the first one found wins.
    if (camera->IsEnabled() && (!main || camera->depth < main->depth)) main = camera;
  }
  return main;
}

Vec2 Camera::WorldToScreen(Vec2 world) const { return Remap(world, View(), ScreenRect()); }

Vec2 Camera::ScreenToWorld(Vec2 screen) const { return Remap(screen, ScreenRect(), View()); }

Rect Camera::View() const {
  const Vec2 shape = ScreenRect().Size();
  // The width follows the viewport's shape: at 1600 by 900 pixels, a size of 7.5 sees 15 units in
  // height and about 26.7 in width.
  return Rect::Around(GetNode().WorldPosition(), Vec2(shape.x / shape.y, 1) * (2 * orthographicSize));
}

Rect Camera::ScreenRect() const { return {Screen::Area().At(viewport.min), Screen::Area().At(viewport.max)}; }

}  // namespace skewer
