#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace skewer::bake {

struct Texel {
  uint8_t r = 0, g = 0, b = 0, a = 0;
};

// Straight alpha, rows from the top.
class Image {
 public:
  Image(int width = 0, int height = 0) : m_width(width), m_height(height), m_texels(size_t(width) * height) {}

  // Nothing when the file is missing or damaged.
  static std::optional<Image> Load(const std::filesystem::path& path);
  // Other processes see the whole file or none of it. Throws std::runtime_error.
  void Save(const std::filesystem::path& path) const;

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  Texel& At(int x, int y) { return m_texels[size_t(y) * m_width + x]; }
  const Texel& At(int x, int y) const { return m_texels[size_t(y) * m_width + x]; }
  bool IsOpaque() const;
  // How far from its left, top, right and bottom edges a wholly opaque rectangle around its middle lies, if one does.
  std::optional<std::array<int, 4>> SolidInsets() const;

  // Gives clear texels the colour of their neighbours, or filtering would draw a dark fringe around light shapes.
  void BleedColours();
  // Draws `other` with its top left corner at (x, y), repeating its edge texels `margin` times all around.
  void Stamp(const Image& other, int x, int y, int margin);

 private:
  int m_width, m_height;
  std::vector<Texel> m_texels;
};

}  // namespace skewer::bake
