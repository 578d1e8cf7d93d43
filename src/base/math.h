/*
 * Provides the arithmetic for vectors, angles, rectangles, transforms and colours, as small value
 * types and free functions with no shared state. Angles are passed in degrees and become radians
 * only around the trigonometric calls. The `Lerp` overloads for vectors and colours go through the
 * one for floats, component by component, and so share its clamping. `Affine` builds on both
 * `Direction` and `Rect`.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/vec2.hpp>

namespace skewer {

// The game is flat: positions are 2D with y up, and angles are degrees, anticlockwise.
using Vec2 = glm::vec2;

inline constexpr float kPi = 3.14159265358979f;

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// The factor is clamped, and a factor of 1 gives exactly `to`.
constexpr float Lerp(float from, float to, float t) { return t >= 1 ? to : from + (to - from) * Clamp01(t); }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)}; }
// Turns the short way round.
inline float LerpAngle(float from, float to, float t) { return from + std::remainder(to - from, 360.0f) * Clamp01(t); }
// Never overshoots: with a step of 3, going from 0 to 10 gives 3, and from 9 gives 10. The step
// must not be negative, as std::clamp needs its bounds in order.
constexpr float MoveTowards(float from, float to, float step) { return from + std::clamp(to - from, -step, step); }

inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Length(Vec2 v) { return std::sqrt(Dot(v, v)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
// A zero vector has no direction and stays zero instead of being divided by zero.
inline Vec2 Normalized(Vec2 v) { return Length(v) > 0 ? v / Length(v) : Vec2(0); }
inline Vec2 Direction(float degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }
// From -180 to 180; the zero vector gives 0.
inline float AngleOf(Vec2 v) { return Degrees(std::atan2(v.y, v.x)); }

// An upright rectangle. `min` should not exceed `max` on either axis; where it does, `IsEmpty` is
// true.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect FromSize(Vec2 corner, Vec2 size) { return {corner, corner + size}; }
  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }

  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) * 0.5f; }
  // The point at a fraction of the rectangle: (0, 0) is its bottom left corner and (1, 1) its top right.
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  // All four edges count as inside, so a rectangle with no area still contains its own corner.
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Contains(const Rect& r) const { return Contains(r.min) && Contains(r.max); }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  // Rectangles that do not meet give a `min` beyond `max`: 0 to 1 and 2 to 3 give 2 to 1, which
  // `IsEmpty` reports.
  Rect Intersection(const Rect& r) const {
    return {{std::max(min.x, r.min.x), std::max(min.y, r.min.y)}, {std::min(max.x, r.max.x), std::min(max.y, r.max.y)}};
  }
  // Grows from the present corners, so a default rectangle would keep the origin in it. Start from
  // one at the first point, as `Affine::Bounds` does.
  Rect Including(Vec2 p) const {
    return {{std::min(min.x, p.x), std::min(min.y, p.y)}, {std::max(max.x, p.x), std::max(max.y, p.y)}};
  }
};

struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;

  static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
};

// Scales, turns and moves points, in that order.
struct Affine {
  // Where the unit vectors land; together they are the columns of the matrix.
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{0};

  static Affine From(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 right = degrees == 0 ? Vec2(1, 0) : Direction(degrees);
    // The second axis is the first turned by a quarter. At 90 degrees and a scale of (2, 3), x
    // becomes about (0, 2) and y about (-3, 0).
    return {right * scale.x, Vec2(-right.y, right.x) * scale.y, position};
  }

  // Leaves out the move, as suits directions and offsets; the operator below is for points.
  Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
  Vec2 operator*(Vec2 point) const { return origin + Vector(point); }
  // `inner` applies first: (a * b) * p equals a * (b * p), apart from rounding.
  Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), *this * inner.origin}; }

  // The upright rectangle around a transformed one.
  Rect Bounds(const Rect& r) const {
    // Once turned, any corner may be the outermost, so all four are included.
    const Vec2 first = *this * r.min;
    return Rect{first, first}
        .Including(*this * r.max)
        .Including(*this * Vec2(r.min.x, r.max.y))
        .Including(*this * Vec2(r.max.x, r.min.y));
  }

  // A transform that was scaled flat has no inverse; only its move is undone.
  Affine Inverse() const {
    const float determinant = x.x * y.y - y.x * x.y;
    if (determinant == 0) return {.origin = -origin};
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
    // Needs the inverted axes above, because the move has to be undone in the space before the
    // transform.
    inverse.origin = -inverse.Vector(origin);
    return inverse;
  }
};

// The default is fully transparent black, unlike `Black`, which is opaque.
struct Color {
  float r = 0, g = 0, b = 0, a = 0;

  // 0xFF8000 gives r = 255 / 255 = 1, g = 128 / 255, about 0.502, and b = 0. Bits above the lowest
  // 24 are ignored.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 0xFF) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
  }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Tints one colour by another; white leaves it unchanged.
  constexpr Color operator*(const Color& c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
  bool operator==(const Color&) const = default;
};

constexpr Color Lerp(const Color& from, const Color& to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace skewer
