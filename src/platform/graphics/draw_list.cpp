/*
 * Turns the sprites that renderers add into clipped, batched triangles. AddPolygon, where every
 * way of adding ends, applies the current state, cuts the shape to the clip and keeps it until
 * EndPass. EndPass then goes through the shapes from the bottom up, leaves out what large solid
 * rectangles above them hide, and joins neighbours with the same texture and opacity into one
 * batch. Clear begins a new frame; EndPass must run before the state is set up for another pass,
 * because its size limits depend on unitsPerPixel.
 */
#include "platform/graphics/draw_list.h"

namespace skewer {
namespace {

using Corner = DrawList::Corner;

// In square layout pixels. Hiding less saves less than the extra triangles cost.
constexpr float kLargeArea = 6000;
// Plain colour is much cheaper to fill than a texture, but takes a draw call of its own.
constexpr float kPlainArea = 150'000;

float AreaOf(const Rect& rect) { return rect.IsEmpty() ? 0 : rect.Size().x * rect.Size().y; }

// Goes round from the bottom left by way of the bottom right, so corners 0 and 2 are opposite.
// AddPolygon relies on this order to recognize upright rectangles.
std::array<Corner, 4> CornersOf(const Rect& place, const Rect& part) {
  return {{{place.min, part.min},
           {{place.max.x, place.min.y}, {part.max.x, part.min.y}},
           {place.max, part.max},
           {{place.min.x, place.max.y}, {part.min.x, part.max.y}}}};
}

std::uint8_t ToByte(float value) { return static_cast<std::uint8_t>(std::lround(Clamp01(value) * 255)); }

// What an upright rectangle, with its corners as CornersOf gives them, shows of the sprite's solid part.
Rect SolidPart(const Sprite& sprite, const DrawList::Corner& low, const DrawList::Corner& high) {
  const Rect part{low.fraction, high.fraction};
  const Rect solid = sprite.solid.Intersection(part);
  if (solid.IsEmpty()) return {};
  const Rect place{low.position, high.position};
  // Carries the solid area over from fractions of the sprite to the place. If the left half of a
  // sprite that is solid from 0.1 to 0.9 fills 0 to 100, the solid part runs from 20 to 100.
  return {place.At((solid.min - part.min) / part.Size()), place.At((solid.max - part.min) / part.Size())};
}

}  // namespace

void DrawList::Polygon::Add(const Corner& corner) {
  // Corners beyond the array are dropped. Eight corners and one more for each of the four cuts
  // make twelve, so shapes within the documented limit fit.
  if (count < corners.size()) corners[count++] = corner;
}

// Walks the edges, keeps the corners on the wanted side and adds a corner wherever an edge changes
// sides. Cutting an empty polygon gives an empty one.
DrawList::Polygon DrawList::Polygon::Cut(int axis, float limit, float side) const {
  Polygon kept;
  for (std::size_t i = 0; i < count; ++i) {
    const Corner& from = corners[i];
    const Corner& to = corners[(i + 1) % count];
    const float fromDepth = (from.position[axis] - limit) * side;
    const float toDepth = (to.position[axis] - limit) * side;
    if (fromDepth >= 0) kept.Add(from);
    if ((fromDepth >= 0) == (toDepth >= 0)) continue;
    // One depth is negative and the other is not, so the divisor cannot be zero. Depths of 3 and
    // -1 put the crossing at 0.75 of the edge.
    const float t = fromDepth / (fromDepth - toDepth);
    Corner crossing{Lerp(from.position, to.position, t), Lerp(from.fraction, to.fraction, t)};
    // Exactly, so that the parts on both sides meet without a seam.
    crossing.position[axis] = limit;
    kept.Add(crossing);
  }
  return kept;
}

Rect DrawList::Polygon::Bounds() const {
  // Fewer than three corners enclose nothing, and the empty result makes EmitUncovered drop such
  // leftovers.
  if (count < 3) return {};
  Rect bounds{corners[0].position, corners[0].position};
  for (std::size_t i = 1; i < count; ++i) bounds = bounds.Including(corners[i].position);
  return bounds;
}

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
  // Borders of 20 and 20 pixels in a place 30 wide, at one unit per pixel, give a scale of 0.75:
  // each border becomes 15 wide and nothing is left for the middle.
  for (const int axis : {0, 1}) {
    if (low[axis] + high[axis] > 0) scale = std::min(scale, place.Size()[axis] / (low[axis] + high[axis]));
  }
  const Vec2 edges[] = {place.min, place.min + low * scale, place.max - high * scale, place.max};
  const Vec2 fractions[] = {Vec2(0), low / sprite.size, Vec2(1) - high / sprite.size, Vec2(1)};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Rect cell{{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}};
      const Rect part{{fractions[x].x, fractions[y].y}, {fractions[x + 1].x, fractions[y + 1].y}};
      // Skips cells that have no area, such as those of a border of zero.
      if (!cell.IsEmpty()) Add(sprite, cell, color, part);
    }
  }
}

void DrawList::AddPolygon(const Sprite& sprite, std::span<const Corner> corners, Color color) {
  color = color * state.tint;
  // An alpha of 0.002 is about half a step of a byte, so nothing visible is lost. Written as a
  // negation, the test also turns away an alpha that is not a number.
  if (!(color.a > 0.002f) || !sprite.texture) return;

  // Masks clip here rather than on the device, so that they do not cost a draw call.
  Polygon polygon;
  bool inside = true;
  for (const Corner& corner : corners) {
    const Vec2 position = state.transform * corner.position;
    // The clip is a rectangle and the polygon convex, so if all corners are inside, the whole
    // shape is and the cuts can be skipped.
    inside = inside && state.clip.Contains(position);
    polygon.Add({position, corner.fraction});
  }
  const bool additive = state.blend == Blend::Additive;
  const bool hides = color.a >= 1 && !additive;
  const auto& at = polygon.corners;
  // Has to be settled before the cuts, which replace the corners that `at` refers to and may
  // change their number.
  const bool upright =
      polygon.count == 4 && at[0].position.y == at[1].position.y && at[1].position.x == at[2].position.x;
  const Rect cover = hides && upright ? SolidPart(sprite, at[0], at[2]).Intersection(state.clip) : Rect();

  // Filtering skips texels where there are more than two for each pixel.
  const auto isShrunk = [&](const Corner& from, const Corner& to) {
    // The edge's length in real pixels. An edge of 100 of them showing 300 texels counts as
    // shrunk, since 300 is more than 205; with 150 texels it does not.
    const float pixels = Distance(from.position, to.position) / state.unitsPerPixel * state.sharpness;
    return Length((to.fraction - from.fraction) * sprite.texels) > 2.05f * pixels;
  };
  // Two neighbouring edges stand for both directions. A sprite shrunk in only one keeps its full
  // texture, as the half one would blur the other.
  const bool half = (sprite.halfLayer > 0 || sprite.halfTexture) && isShrunk(at[0], at[1]) && isShrunk(at[1], at[2]);

  for (int axis = 0; !inside && axis < 2; ++axis) {
    polygon = polygon.Cut(axis, state.clip.min[axis], 1).Cut(axis, state.clip.max[axis], -1);
  }
  if (polygon.count < 3) return;

  // Measured after clipping, so a huge shape seen through a small mask does not cost an extra draw
  // call.
  const bool plain = sprite.plain && AreaOf(polygon.Bounds()) > kPlainArea * state.unitsPerPixel * state.unitsPerPixel;
  const float alpha = Clamp01(color.a);
  // Colours are multiplied by alpha here: full red at an alpha of 0.5 becomes 128 in both red and
  // alpha. Additive shapes keep the scaled colour but store an alpha of 0.
  m_shapes.push_back({.polygon = polygon,
                      .texture = plain                        ? nullptr
                                 : half && sprite.halfTexture ? sprite.halfTexture
                                                              : sprite.texture,
                      .uv = half ? sprite.halfUv : sprite.uv,
                      .layer = half ? sprite.halfLayer : sprite.layer,
                      .opaque = hides && sprite.opaque,
                      .color = {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha),
                                ToByte(additive ? 0 : alpha)},
                      .cover = IsLarge(cover) ? cover : Rect()});
}

bool DrawList::Drawn::Matches(const Drawn& other, const DrawList& list, const DrawList& otherList) const {
  // The counts must agree before the vertices are compared, since std::equal reads as many from
  // the other list. `first` is only a position within a list and may differ.
  return texture == other.texture && opaque == other.opaque && count == other.count &&
         std::equal(list.m_vertices.begin() + first, list.m_vertices.begin() + first + count,
                    otherList.m_vertices.begin() + other.first, [](const Vertex& a, const Vertex& b) {
                      return a.position == b.position && a.uv == b.uv && a.layer == b.layer && a.color == b.color;
                    });
}

void DrawList::Clear() {
  m_shapes.clear();
  m_vertices.clear();
  m_batches.clear();
  m_drawn.clear();
}

std::size_t DrawList::EndPass() {
  // Topmost first: that one is often a popup, which settles most of what lies beneath it.
  std::vector<Rect> covers;
  for (auto shape = m_shapes.rbegin(); shape != m_shapes.rend(); ++shape) {
    // Topmost first puts the cover of the lowest shape at the back, where the loop below can pop
    // it.
    if (!shape->cover.IsEmpty()) covers.push_back(shape->cover);
  }
  // Keeps a batch from running on into the next pass, even with the same texture.
  m_batchIsOpen = false;
  for (const Shape& shape : m_shapes) {
    // Removes the shape's own cover, which leaves just those of shapes above it.
    if (!shape.cover.IsEmpty()) covers.pop_back();
    const int first = static_cast<int>(m_vertices.size());
    EmitUncovered(shape, shape.polygon, covers);
    // Recorded even when nothing was emitted, so a fully hidden shape still has its entry, with a
    // count of 0.
    m_drawn.push_back(
        {shape.texture, shape.opaque, first, static_cast<int>(m_vertices.size()) - first, shape.polygon.Bounds()});
  }
  m_shapes.clear();
  return m_batches.size();
}

bool DrawList::IsLarge(const Rect& area) const {
  // The limit is in layout pixels and the area in world units. At 0.01 units per pixel, 6000
  // square pixels are 0.6 square units.
  return AreaOf(area) > kLargeArea * state.unitsPerPixel * state.unitsPerPixel;
}

void DrawList::EmitUncovered(const Shape& shape, const Polygon& part, std::span<const Rect> covers) {
  const Rect bounds = part.Bounds();
  if (bounds.IsEmpty()) return;
  // Takes the first cover that hides the part entirely or enough of it to be worth the cut. Covers
  // before it are not tried again for the pieces, and each call passes on a shorter span, so the
  // recursion ends.
  const auto cover = std::ranges::find_if(
      covers, [&](const Rect& each) { return each.Contains(bounds) || IsLarge(each.Intersection(bounds)); });
  if (cover == covers.end()) return Emit(shape, part);

  // What lies left and right of the cover, then below and above it.
  Polygon rest = part;
  // For a part from 0 to 200 both ways and a cover from 50 to 150, this emits full-height strips
  // at 0 to 50 and 150 to 200, then the pieces below and above between them. What remains in
  // `rest` is hidden and never emitted.
  for (const int axis : {0, 1}) {
    EmitUncovered(shape, rest.Cut(axis, cover->min[axis], -1), {cover + 1, covers.end()});
    EmitUncovered(shape, rest.Cut(axis, cover->max[axis], 1), {cover + 1, covers.end()});
    rest = rest.Cut(axis, cover->min[axis], 1).Cut(axis, cover->max[axis], -1);
  }
}

void DrawList::Emit(const Shape& shape, const Polygon& part) {
  if (!m_batchIsOpen || m_batches.back().texture != shape.texture || m_batches.back().opaque != shape.opaque) {
    m_batches.push_back({shape.texture, shape.opaque, static_cast<int>(m_vertices.size()), 0, part.Bounds()});
    m_batchIsOpen = true;
  }
  const Rect bounds = part.Bounds();
  m_batches.back().bounds = m_batches.back().bounds.Including(bounds.min).Including(bounds.max);
  // A fan around corner 0, which works because the polygon is convex: five corners give three
  // triangles, or nine vertices.
  for (std::size_t last = 2; last < part.count; ++last) {
    for (const std::size_t index : {std::size_t{0}, last - 1, last}) {
      const Corner& corner = part.corners[index];
      m_vertices.push_back(
          {corner.position, shape.uv.At(corner.fraction), static_cast<float>(shape.layer), shape.color});
    }
    m_batches.back().count += 3;
  }
}

}  // namespace skewer
