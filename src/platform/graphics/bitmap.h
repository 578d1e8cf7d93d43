#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skewer {

// Four bytes a pixel, red first, from the top left.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  static Bitmap Transparent(int width, int height);
  static std::optional<Bitmap> Decode(std::string_view file);
  std::string EncodePng() const;

  std::uint8_t* At(int x, int y) { return &pixels[(std::size_t(y) * width + x) * 4]; }
  const std::uint8_t* At(int x, int y) const { return &pixels[(std::size_t(y) * width + x) * 4]; }

  void PremultiplyAlpha();
  Bitmap Halved() const;
  // Smaller: each pixel of the result is the mean of the part of this one that it covers.
  Bitmap Shrunk(int width, int height) const;

  bool operator==(const Bitmap&) const = default;
};

// The screen as it would be drawn now.
Bitmap CaptureScreen();

}  // namespace skewer
