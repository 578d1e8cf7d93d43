/*
 * Renders a Source to an Image with librsvg and cairo, or loads it from a cache of PNG files. The
 * constructor picks the cache folder, points fontconfig at the given fonts and builds a
 * fingerprint of the tools. Paint combines that fingerprint with the source into a file name and
 * calls Draw only if no such file loads.
 */
#include "painter.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <set>

namespace skewer::bake {
namespace {

namespace fs = std::filesystem;

// Raise this when a change here or in Image alters the texels, so that cached pictures are drawn anew.
constexpr int kPainterVersion = 1;

// Ties a pointer from a C library to its release function, which unique_ptr does not call for
// null.
template <typename T, typename Release>
std::unique_ptr<T, Release> Own(T* pointer, Release release) {
  return {pointer, release};
}

std::string Hash(const std::string& text) {
  return Own(g_compute_checksum_for_string(G_CHECKSUM_SHA256, text.data(), text.size()), g_free).get();
}

// Takes over `error`; the message is copied into the exception before the error is freed.
[[noreturn]] void Fail(const Source& source, GError* error) {
  throw std::runtime_error(fmt::format("{}: {}", source.origin, Own(error, g_error_free)->message));
}

// Cairo stores colours multiplied by alpha, so this divides it out again, rounding to the nearest
// value. Alpha 128 with red 64 gives (64 * 255 + 64) / 128 = 128. Alpha 0 returns early, as it
// cannot be divided by.
Texel Unpremultiply(uint32_t argb) {
  const uint32_t alpha = argb >> 24;
  if (alpha == 0) return {};
  const auto channel = [&](int shift) {
    return uint8_t(std::min(255u, (((argb >> shift) & 0xFF) * 255 + alpha / 2) / alpha));
  };
  return {channel(16), channel(8), channel(0), uint8_t(alpha)};
}

Image Draw(const Source& source) {
  GError* error = nullptr;
  const auto* bytes = reinterpret_cast<const guint8*>(source.svg.data());
  const auto svg = Own(rsvg_handle_new_from_data(bytes, source.svg.size(), &error), g_object_unref);
  if (!svg) Fail(source, error);

  // Part of a texel counts as a whole one: a width of 33 at scale 1.5 is 49.5 and becomes 50.
  Image image(std::ceil(source.width * source.scale), std::ceil(source.height * source.scale));
  const auto surface =
      Own(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.Width(), image.Height()), cairo_surface_destroy);
  const auto cairo = Own(cairo_create(surface.get()), cairo_destroy);
  const RsvgRectangle whole{0, 0, double(image.Width()), double(image.Height())};
  if (!rsvg_handle_render_document(svg.get(), cairo.get(), &whole, &error)) Fail(source, error);
  // Cairo may hold back drawing until the flush, so it has to come before the pixels are read.
  cairo_surface_flush(surface.get());

  const unsigned char* rows = cairo_image_surface_get_data(surface.get());
  for (int y = 0; y < image.Height(); ++y) {
    // The stride is in bytes and may exceed four per pixel. Cairo's pixels are native 32-bit
    // words, so reading them as uint32_t puts alpha on top on any byte order.
    const auto* row = reinterpret_cast<const uint32_t*>(rows + y * cairo_image_surface_get_stride(surface.get()));
    for (int x = 0; x < image.Width(); ++x) image.At(x, y) = Unpremultiply(row[x]);
  }
  image.BleedColours();
  return image;
}

}  // namespace

Painter::Painter(const fs::path& fonts, const fs::path& fallbackCache)
    : m_cache(fs::path(g_get_user_cache_dir()) / "skewer" / "pictures") {
  std::error_code ignored;
  fs::create_directories(m_cache, ignored);
  // Also covers a folder that could not be created, whose error was ignored above.
  if (access(m_cache.c_str(), W_OK) != 0) m_cache = fallbackCache;
  // Needed even when the user's cache works, as the font settings are written here.
  fs::create_directories(fallbackCache);

  const fs::path settings = fallbackCache / "fonts.conf";
  const auto escaped = [](const fs::path& path) {
    return std::string(Own(g_markup_escape_text(fs::absolute(path).c_str(), -1), g_free).get());
  };
  std::ofstream(settings) << fmt::format("<fontconfig><dir>{}</dir><cachedir>{}</cachedir></fontconfig>\n",
                                         escaped(fonts), escaped(fallbackCache));
  setenv("FONTCONFIG_FILE", fs::absolute(settings).c_str(), 1);

  m_toolsFingerprint = fmt::format("{} {}", kPainterVersion, LIBRSVG_VERSION);
  // A directory is listed in no particular order, so the set sorts it to keep the fingerprint
  // stable.
  for (const fs::path& font : std::set<fs::path>(fs::directory_iterator(fonts), {})) {
    if (font.extension() == ".ttf") m_toolsFingerprint += fmt::format(" {}", fs::file_size(font));
  }
}

Painter::Picture Painter::Paint(const Source& source) const {
  // A change to the tools, scale or SVG leads to another file name, so old entries are never
  // overwritten by different pictures.
  const fs::path file =
      m_cache / (Hash(fmt::format("{} {} {}", m_toolsFingerprint, source.scale, source.svg)) + ".png");
  if (auto cached = Image::Load(file)) return {std::move(*cached), file};
  Image image = Draw(source);
  image.Save(file);
  return {std::move(image), file};
}

}  // namespace skewer::bake
