#include "platform/graphics/bitmap.h"

#include <png.h>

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

Bitmap CaptureScreen() { return Engine::Current().GetHost().Capture(); }

}  // namespace skewer
