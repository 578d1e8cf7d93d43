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
    Texture* texture;
    bool opaque;
    int first;
    int count;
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
  // The next triangles start a batch of their own, whose index is returned.
  std::size_t BreakBatch();
  const std::vector<Vertex>& Vertices() const { return m_vertices; }
  const std::vector<Batch>& Batches() const { return m_batches; }

 private:
  std::vector<Vertex> m_vertices;
  std::vector<Batch> m_batches;
  bool m_batchIsOpen = false;
};

}  // namespace skewer
