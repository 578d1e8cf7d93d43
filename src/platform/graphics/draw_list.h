#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/graphics/renderer.h"
#include "platform/graphics/sprite.h"

namespace skewer {

// The triangles of one frame. Renderers add to it in their node's own coordinates.
class DrawList {
 public:
  struct Vertex {
    Vec2 position;
    Vec2 uv;
    float layer;
    // Premultiplied; an alpha of 0 makes it additive without a change of state.
    std::array<std::uint8_t, 4> color;
  };

  // Consecutive vertices that are one draw call.
  struct Batch {
    // Null for plain colour.
    Texture* texture;
    bool opaque;
    int first;
    int count;
    // Of its vertices.
    Rect bounds;
  };

  // One of the shapes that were added, in order, with the vertices that draw it.
  struct Drawn {
    Texture* texture;
    bool opaque;
    int first;
    int count;
    // Of the whole shape, before what covers it was cut out.
    Rect bounds;

    // Whether it colours the same pixels alike.
    bool Matches(const Drawn& other, const DrawList& list, const DrawList& otherList) const;
  };

  // How what is added next is placed and coloured. It is set up before each renderer, which may change it.
  struct State {
    Affine transform;
    Color tint = Color::White();
    Blend blend = Blend::Normal;
    // In world coordinates.
    Rect clip;
    // What a layout pixel of a sprite measures here: 1 under a canvas.
    float unitsPerPixel = 1;
    // Real pixels on the screen for each layout pixel.
    float sharpness = 1;
  };

  struct Corner {
    Vec2 position;
    // A fraction of the sprite, from its bottom left.
    Vec2 fraction;
  };

  State state;

  // The sprite, or a part of it given as fractions, stretched over a rectangle.
  void Add(const Sprite& sprite, const Rect& place, Color color, const Rect& part = {{0, 0}, {1, 1}});
  // The sprite at its own size with its pivot at the origin, then transformed.
  void Add(const Sprite& sprite, const Affine& transform, Color color);
  // Stretched with its borders kept; they shrink only where the rectangle is too small for them.
  void AddSliced(const Sprite& sprite, const Rect& place, Color color);
  // A convex polygon of up to eight corners.
  void AddPolygon(const Sprite& sprite, std::span<const Corner> corners, Color color);

  void Clear();
  // Turns all that was added since the last call into batches, and returns how many there are now. Drawing on the
  // processor costs by the pixel, so the parts of large rectangles that later ones hide are left out.
  std::size_t EndPass();
  const std::vector<Vertex>& Vertices() const { return m_vertices; }
  const std::vector<Batch>& Batches() const { return m_batches; }
  const std::vector<Drawn>& Shapes() const { return m_drawn; }

 private:
  // In world coordinates, clipped. Each side of the clip adds one corner at most.
  struct Polygon {
    std::array<Corner, 12> corners;
    std::size_t count = 0;

    void Add(const Corner& corner);
    // The part where (position[axis] - limit) * side is not negative.
    Polygon Cut(int axis, float limit, float side) const;
    Rect Bounds() const;
  };

  struct Shape {
    Polygon polygon;
    Texture* texture;
    Rect uv;
    int layer;
    bool opaque;
    std::array<std::uint8_t, 4> color;
    // What it hides, if that is worth the trouble.
    Rect cover;
  };

  bool IsLarge(const Rect& area) const;
  void EmitUncovered(const Shape& shape, const Polygon& part, std::span<const Rect> covers);
  void Emit(const Shape& shape, const Polygon& part);

  std::vector<Shape> m_shapes;
  std::vector<Vertex> m_vertices;
  std::vector<Batch> m_batches;
  std::vector<Drawn> m_drawn;
  bool m_batchIsOpen = false;
};

}  // namespace skewer
