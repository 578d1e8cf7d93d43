#include "platform/graphics/bitmap.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/engine.h"

namespace skewer {

Bitmap Bitmap::Transparent(int width, int height) {
  return {width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
}

std::optional<Bitmap> Bitmap::Decode(std::string_view png) {
  png_image image{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return std::nullopt;
  image.format = PNG_FORMAT_RGBA;
  Bitmap bitmap = Transparent(static_cast<int>(image.width), static_cast<int>(image.height));
  if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) return std::nullopt;
  return bitmap;
}

std::string Bitmap::EncodePng() const {
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width),
                  .height = static_cast<png_uint_32>(height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string png(size, 0);
  if (!png_image_write_to_memory(&image, png.data(), &size, 0, pixels.data(), 0, nullptr)) {
    throw std::runtime_error(image.message);
  }
  png.resize(size);
  return png;
}

void Bitmap::PremultiplyAlpha() {
  std::uint8_t* const end = pixels.data() + pixels.size();
  for (std::uint8_t* pixel = pixels.data(); pixel != end; pixel += 4) {
    const unsigned alpha = pixel[3];
    if (alpha == 255) continue;
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * alpha + 127) / 255;
  }
}

Bitmap Bitmap::Halved() const {
  Bitmap half = Transparent(width / 2, height / 2);
  for (int y = 0; y < half.height; ++y) {
    const std::uint8_t* upper = At(0, y * 2);
    const std::uint8_t* lower = At(0, y * 2 + 1);
    std::uint8_t* out = half.At(0, y);
    for (int x = 0; x < half.width; ++x, upper += 8, lower += 8, out += 4) {
      for (int c = 0; c < 4; ++c) out[c] = (upper[c] + upper[c + 4] + lower[c] + lower[c + 4] + 2) / 4;
    }
  }
  return half;
}

namespace {

struct Tap {
  int from;
  float weight;
};

// For each of `to` pixels, the `from` pixels that it covers and how much of each, adding up to 1.
std::vector<std::vector<Tap>> Footprints(int from, int to) {
  std::vector<std::vector<Tap>> footprints(static_cast<std::size_t>(to));
  const double scale = double(from) / to;
  for (int i = 0; i < to; ++i) {
    const double begin = i * scale, end = (i + 1) * scale;
    for (int source = static_cast<int>(begin); source < from && source < end; ++source) {
      const double covered = std::min(end, source + 1.0) - std::max(begin, double(source));
      if (covered > 0) footprints[std::size_t(i)].push_back({source, static_cast<float>(covered / scale)});
    }
  }
  return footprints;
}

}  // namespace

Bitmap Bitmap::Shrunk(int newWidth, int newHeight) const {
  const auto across = Footprints(width, newWidth), down = Footprints(height, newHeight);
  Bitmap shrunk = Transparent(newWidth, newHeight);
  // One row at a time, so that it needs no more than two rows of floats besides the result.
  std::vector<float> row(std::size_t(newWidth) * 4), sum(row.size());
  for (int y = 0; y < newHeight; ++y) {
    std::ranges::fill(sum, 0.f);
    for (const auto [sourceY, rowWeight] : down[std::size_t(y)]) {
      std::ranges::fill(row, 0.f);
      const std::uint8_t* source = At(0, sourceY);
      for (int x = 0; x < newWidth; ++x) {
        for (const auto [sourceX, weight] : across[std::size_t(x)]) {
          for (int c = 0; c < 4; ++c) row[std::size_t(x) * 4 + c] += weight * source[sourceX * 4 + c];
        }
      }
      for (std::size_t i = 0; i < row.size(); ++i) sum[i] += rowWeight * row[i];
    }
    std::uint8_t* out = shrunk.At(0, y);
    for (std::size_t i = 0; i < sum.size(); ++i)
      out[i] = static_cast<std::uint8_t>(std::min(255.f, std::round(sum[i])));
  }
  return shrunk;
}

Bitmap CaptureScreen() { return Engine::Current().GetHost().Capture(); }

}  // namespace skewer
