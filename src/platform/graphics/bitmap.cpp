#include "platform/graphics/bitmap.h"

#include <SDL_image.h>

#include <cstring>
#include <memory>
#include <stdexcept>

#include "platform/engine.h"

namespace skewer {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

}  // namespace

Bitmap Bitmap::Transparent(int width, int height) {
  return {width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
}

std::optional<Bitmap> Bitmap::Decode(std::string_view file) {
  Surface surface(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1), SDL_FreeSurface);
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) return std::nullopt;

  Bitmap bitmap = Transparent(surface->w, surface->h);
  const auto* row = static_cast<const std::uint8_t*>(surface->pixels);
  for (int y = 0; y < bitmap.height; ++y, row += surface->pitch) {
    std::memcpy(bitmap.At(0, y), row, std::size_t(bitmap.width) * 4);
  }
  return bitmap;
}

std::string Bitmap::EncodePng() const {
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width, height, 32,
                                                           width * 4, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  std::string png;
  SDL_RWops sink{};
  sink.hidden.unknown.data1 = &png;
  sink.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
  };
  if (!surface || IMG_SavePNG_RW(surface.get(), &sink, 0) != 0) throw std::runtime_error(IMG_GetError());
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
