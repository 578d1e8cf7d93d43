#include "platform/graphics/draw_list.h"

namespace skewer {
namespace {

using Corner = DrawList::Corner;

// Each side of the clip adds one corner at most.
struct Polygon {
  std::array<Corner, 12> corners;
  std::size_t count = 0;

  void Add(const Corner& corner) {
    if (count < corners.size()) corners[count++] = corner;
  }
};

// Keeps the part where (position[axis] - limit) * side is not negative.
Polygon Cut(const Polygon& whole, int axis, float limit, float side) {
  Polygon kept;
  for (std::size_t i = 0; i < whole.count; ++i) {
    const Corner& from = whole.corners[i];
    const Corner& to = whole.corners[(i + 1) % whole.count];
    const float fromDepth = (from.position[axis] - limit) * side;
    const float toDepth = (to.position[axis] - limit) * side;
    if (fromDepth >= 0) kept.Add(from);
    if ((fromDepth >= 0) != (toDepth >= 0)) {
      const float t = fromDepth / (fromDepth - toDepth);
      kept.Add({Lerp(from.position, to.position, t), Lerp(from.fraction, to.fraction, t)});
    }
  }
  return kept;
}

std::array<Corner, 4> CornersOf(const Rect& place, const Rect& part) {
  return {{{place.min, part.min},
           {{place.max.x, place.min.y}, {part.max.x, part.min.y}},
           {place.max, part.max},
           {{place.min.x, place.max.y}, {part.min.x, part.max.y}}}};
}

std::uint8_t ToByte(float value) { return static_cast<std::uint8_t>(std::lround(Clamp01(value) * 255)); }

}  // namespace

void DrawList::Add(const Sprite& sprite, const Rect& place, Color color, const Rect& part) {
  AddPolygon(sprite, CornersOf(place, part), color);
}

void DrawList::Add(const Sprite& sprite, const Affine& transform, Color color) {
  auto corners = CornersOf(sprite.Bounds(state.unitsPerPixel), {{0, 0}, {1, 1}});
  for (Corner& corner : corners) corner.position = transform * corner.position;
  AddPolygon(sprite, corners, color);
}

void DrawList::AddSliced(const Sprite& sprite, const Rect& place, Color color) {
  const Vec2 low(sprite.slice.left, sprite.slice.bottom);
  const Vec2 high(sprite.slice.right, sprite.slice.top);
  // Both axes shrink alike, so that round corners stay round.
  float scale = state.unitsPerPixel;
  for (const int axis : {0, 1}) {
    if (low[axis] + high[axis] > 0) scale = std::min(scale, place.Size()[axis] / (low[axis] + high[axis]));
  }
  const Vec2 edges[] = {place.min, place.min + low * scale, place.max - high * scale, place.max};
  const Vec2 fractions[] = {Vec2(0), low / sprite.size, Vec2(1) - high / sprite.size, Vec2(1)};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Rect cell{{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}};
      const Rect part{{fractions[x].x, fractions[y].y}, {fractions[x + 1].x, fractions[y + 1].y}};
      if (!cell.IsEmpty()) Add(sprite, cell, color, part);
    }
  }
}

void DrawList::AddPolygon(const Sprite& sprite, std::span<const Corner> corners, Color color) {
  color = color * state.tint;
  if (!(color.a > 0.002f) || !sprite.texture) return;

  // Masks clip here rather than on the device, so that they do not cost a draw call.
  Polygon polygon;
  bool inside = true;
  for (const Corner& corner : corners) {
    const Vec2 position = state.transform * corner.position;
    inside = inside && state.clip.Contains(position);
    polygon.Add({position, corner.fraction});
  }
  for (int axis = 0; !inside && axis < 2; ++axis) {
    polygon = Cut(Cut(polygon, axis, state.clip.min[axis], 1), axis, state.clip.max[axis], -1);
  }
  if (polygon.count < 3) return;

  const bool additive = state.blend == Blend::Additive;
  const bool opaque = sprite.opaque && color.a >= 1 && !additive;
  if (!m_batchIsOpen || m_batches.back().texture != sprite.texture || m_batches.back().opaque != opaque) {
    m_batches.push_back({sprite.texture, opaque, static_cast<int>(m_vertices.size()), 0});
    m_batchIsOpen = true;
  }

  const float alpha = Clamp01(color.a);
  const std::array bytes = {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha),
                            ToByte(additive ? 0 : alpha)};
  for (std::size_t last = 2; last < polygon.count; ++last) {
    for (const std::size_t index : {std::size_t{0}, last - 1, last}) {
      const Corner& corner = polygon.corners[index];
      m_vertices.push_back({corner.position, sprite.uv.At(corner.fraction), static_cast<float>(sprite.layer), bytes});
    }
    m_batches.back().count += 3;
  }
}

void DrawList::Clear() {
  m_vertices.clear();
  m_batches.clear();
  m_batchIsOpen = false;
}

std::size_t DrawList::BreakBatch() {
  m_batchIsOpen = false;
  return m_batches.size();
}

}  // namespace skewer
