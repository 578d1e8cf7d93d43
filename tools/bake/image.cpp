/*
 * Holds the pixel work of the bake: reading and writing PNG files, measuring the opaque middle of
 * a picture, and preparing edges so that filtering mixes in no foreign colours. All of it works on
 * one row-by-row array of RGBA texels through At, which checks no bounds.
 */
#include "image.h"

#include <fmt/format.h>
#include <png.h>

#include <algorithm>
#include <random>

namespace skewer::bake {

std::optional<Image> Image::Load(const std::filesystem::path& path) {
  png_image png{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_file(&png, path.c_str())) return std::nullopt;
  png.format = PNG_FORMAT_RGBA;
  // The size is known only once the header has been read, and the buffer must have it before the
  // texels are read.
  Image image(png.width, png.height);
  if (!png_image_finish_read(&png, nullptr, image.m_texels.data(), 0, nullptr)) return std::nullopt;
  return image;
}

void Image::Save(const std::filesystem::path& path) const {
  png_image png{.version = PNG_IMAGE_VERSION,
                .width = png_uint_32(m_width),
                .height = png_uint_32(m_height),
                .format = PNG_FORMAT_RGBA,
                .flags = PNG_IMAGE_FLAG_FAST};
  // The random ending keeps two processes that save the same picture out of each other's
  // unfinished file. It lies in the same folder, so the rename below replaces the target in one
  // step.
  const std::string unfinished = fmt::format("{}.{:x}", path.string(), std::random_device()());
  if (!png_image_write_to_file(&png, unfinished.c_str(), 0, m_texels.data(), 0, nullptr)) {
    throw std::runtime_error(fmt::format("cannot write {}: {}", path.string(), png.message));
  }
  std::filesystem::rename(unfinished, path);
}

bool Image::IsOpaque() const {
  return std::ranges::all_of(m_texels, [](Texel texel) { return texel.a == 255; });
}

// Grows a rectangle from the middle texel, one row or column per side in each pass, until a pass
// adds nothing. A picture 5 wide and 3 high whose left column is clear starts at (2, 1), reaches
// columns 1 to 3 and all rows, then column 4, and gives {1, 0, 0, 0}. The result depends on the
// order of growth and need not be the largest rectangle.
std::optional<std::array<int, 4>> Image::SolidInsets() const {
  const auto isSolid = [&](int left, int top, int right, int bottom) {
    // Growth past an edge counts as not solid, which ends it there; an empty image fails here as
    // well.
    if (left < 0 || top < 0 || right >= m_width || bottom >= m_height) return false;
    for (int y = top; y <= bottom; ++y) {
      for (int x = left; x <= right; ++x) {
        if (At(x, y).a != 255) return false;
      }
    }
    return true;
  };
  int left = m_width / 2, right = left, top = m_height / 2, bottom = top;
  if (!isSolid(left, top, right, bottom)) return std::nullopt;
  for (int before = -1; before != right - left + bottom - top;) {
    before = right - left + bottom - top;
    left -= isSolid(left - 1, top, left - 1, bottom);
    right += isSolid(right + 1, top, right + 1, bottom);
    top -= isSolid(left, top - 1, right, top - 1);
    bottom += isSolid(left, bottom + 1, right, bottom + 1);
  }
  return {{left, top, m_width - 1 - right, m_height - 1 - bottom}};
}

void Image::BleedColours() {
  constexpr int kReach = 2;
  for (int y = 0; y < m_height; ++y) {
    for (int x = 0; x < m_width; ++x) {
      if (At(x, y).a != 0) continue;
      Texel strongest;
      for (int nearY = std::max(0, y - kReach); nearY <= std::min(m_height - 1, y + kReach); ++nearY) {
        for (int nearX = std::max(0, x - kReach); nearX <= std::min(m_width - 1, x + kReach); ++nearX) {
          if (At(nearX, nearY).a > strongest.a) strongest = At(nearX, nearY);
        }
      }
      // The alpha stays 0, so a texel filled here is never taken as a source for the next one, and
      // working in place is sound. With nothing visible within reach the colour becomes black.
      At(x, y) = {strongest.r, strongest.g, strongest.b, 0};
    }
  }
}

void Image::Stamp(const Image& other, int x, int y, int margin) {
  for (int row = -margin; row < other.m_height + margin; ++row) {
    for (int column = -margin; column < other.m_width + margin; ++column) {
      // Clamping repeats the edges: with a width of 10 and a margin of 2, columns -2 and -1 read
      // column 0, and 10 and 11 read column 9. The caller must leave room for the margin.
      At(x + column, y + row) =
          other.At(std::clamp(column, 0, other.m_width - 1), std::clamp(row, 0, other.m_height - 1));
    }
  }
}

}  // namespace skewer::bake
