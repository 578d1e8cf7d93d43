/*
 * Turns a sprite and a fill amount into draw list calls that cover a node's rectangle. Draw
 * chooses the sprite, fits the rectangle to its proportions, then takes one path: a sweep of
 * triangles, a rounded polygon, or a plain or sliced rectangle. The helpers work in fractions from
 * 0 to 1, and one fraction gives both the place on screen and the point in the sprite, so the
 * picture is cut and not squeezed.
 */
#include "platform/ui/image.h"

#include "platform/graphics/draw_list.h"
#include "platform/scene/node.h"

namespace skewer::ui {
namespace {

using Fill = Image::Fill;

// Fractions count from the bottom left, so FromTop at 0.25 keeps y from 0.75 to 1. A circular fill
// that is complete gets the whole square.
Rect FilledPart(Fill fill, float amount) {
  Rect part{{0, 0}, {1, 1}};
  if (fill == Fill::FromLeft) part.max.x = amount;
  if (fill == Fill::FromRight) part.min.x = 1 - amount;
  if (fill == Fill::FromBottom) part.max.y = amount;
  if (fill == Fill::FromTop) part.min.y = 1 - amount;
  return part;
}

// One triangle for each eighth of the turn.
void DrawSweep(DrawList& list, const Sprite& sprite, const Rect& place, Color color, float degrees) {
  const auto corner = [&](Vec2 fraction) { return DrawList::Corner{place.At(fraction), fraction}; };
  // Dividing by the larger component stretches the ray until it meets the border of the unit
  // square; at 45 degrees that is exactly a corner.
  const auto onEdge = [&](float swept) {
    const Vec2 ray = Direction(90 + std::copysign(swept, degrees));
    return corner(Vec2(0.5f) + ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y))));
  };
  // Steps of 45 degrees put a vertex on every corner passed, without which a triangle would cut it
  // off. A sweep of 100 degrees gives 0 to 45, 45 to 90 and 90 to 100.
  for (int from = 0; float(from) < std::abs(degrees); from += 45) {
    const float to = std::min(float(from + 45), std::abs(degrees));
    list.AddPolygon(sprite, std::array{corner(Vec2(0.5f)), onEdge(float(from)), onEdge(to)}, color);
  }
}

// Four fans of a sixteen-sided polygon, whose sides touch the oval that fits the rectangle and never leave it.
void DrawRound(DrawList& list, const Sprite& sprite, const Rect& place, Color color) {
  constexpr int kSides = 16, kFans = 4;
  // The corners lie a little outside the oval, at about 0.51, so that the middles of the sides are
  // 0.5 from the centre.
  const float reach = 0.5f / std::cos(Radians(180.0f / kSides));
  const auto corner = [&](Vec2 fraction) { return DrawList::Corner{place.At(fraction), fraction}; };
  for (int fan = 0; fan < kFans; ++fan) {
    // The centre and five rim points; neighbouring fans repeat the rim point between them, which
    // leaves no gap.
    std::array<DrawList::Corner, kSides / kFans + 2> corners;
    corners[0] = corner(Vec2(0.5f));
    for (int i = 0; i <= kSides / kFans; ++i) {
      const float degrees = (float(fan * kSides / kFans + i) - 0.5f) * 360.0f / kSides;
      const Vec2 fraction = Vec2(0.5f) + Direction(degrees) * reach;
      corners[std::size_t(i) + 1] = corner({Clamp01(fraction.x), Clamp01(fraction.y)});
    }
    list.AddPolygon(sprite, corners, color);
  }
}

}  // namespace

void Image::SetNativeSize() {
  if (sprite) GetNode().SetSize(sprite->size);
}

void Image::Draw(DrawList& list) const {
  const Sprite* shown = overrideSprite ? overrideSprite : sprite;
  Rect place = GetNode().LocalRect();
  // Written as a negation so that a NaN amount draws nothing either.
  if (!shown || !(fillAmount > 0) || place.IsEmpty()) return;

  const Insets& slice = shown->slice;
  const bool sliced = slice.left + slice.top + slice.right + slice.bottom > 0;
  if (keepAspect && !sliced) {
    // The tighter side decides: a 100 by 50 sprite in a 200 by 200 rectangle has ratios 2 and 4,
    // and becomes 200 by 100.
    const Vec2 room = place.Size() / shown->size;
    place = Rect::Around(place.Centre(), shown->size * std::min(room.x, room.y));
  }

  const float amount = Clamp01(fillAmount);
  if (amount < 1 && (fill == Fill::Clockwise || fill == Fill::Anticlockwise)) {
    DrawSweep(list, *shown, place, color, amount * (fill == Fill::Clockwise ? -360 : 360));
    return;
  }
  if (amount >= 1 && round && !sliced) return DrawRound(list, *shown, place, color);
  const Rect part = FilledPart(fill, amount);
  const Rect filled{place.At(part.min), place.At(part.max)};
  // A sliced sprite is drawn whole into the shortened rectangle, which keeps its end; any other
  // also passes the part, to cut the sprite by the same amount.
  sliced ? list.AddSliced(*shown, filled, color) : list.Add(*shown, filled, color, part);
}

}  // namespace skewer::ui
