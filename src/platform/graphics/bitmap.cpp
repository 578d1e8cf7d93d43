/*
 * Decodes, encodes and scales pictures of four bytes a pixel. A PNG can also be worked through in
 * strips: PngRows decodes some rows at a time, and Shrinker adds them to the smaller picture and
 * returns the rows that are finished, so the full picture need not be in memory. Both keep their
 * place between calls, so strips must be passed on from top to bottom, without gaps.
 */
#include "platform/graphics/bitmap.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/engine.h"

namespace skewer {

Bitmap Bitmap::Transparent(int width, int height) {
  // The cast comes first so that the product is not computed in int. The vector starts as zeros,
  // which is transparent black.
  return {width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
}

std::optional<Bitmap> Bitmap::Decode(std::string_view png) {
  png_image image{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return std::nullopt;
  // Set between the two calls to have libpng convert whatever the file holds to the four bytes a
  // pixel that the buffer is sized for.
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
  // An upper bound for the compressed size. Writing replaces it with the real size, to which the
  // string is then cut.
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
    // Adding 127 rounds to the nearest value: 201 at alpha 128 gives 101, where plain division
    // would give 100.
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * alpha + 127) / 255;
  }
}

Bitmap Bitmap::Halved() const {
  // An odd last column or row is dropped: 5 pixels become 2.
  Bitmap half = Transparent(width / 2, height / 2);
  for (int y = 0; y < half.height; ++y) {
    const std::uint8_t* upper = At(0, y * 2);
    const std::uint8_t* lower = At(0, y * 2 + 1);
    std::uint8_t* out = half.At(0, y);
    for (int x = 0; x < half.width; ++x, upper += 8, lower += 8, out += 4) {
      // Adding 2 rounds the average: 10, 11, 11 and 11 give 11 instead of 10. Alpha does not
      // weight the colours, which suits premultiplied pixels.
      for (int c = 0; c < 4; ++c) out[c] = (upper[c] + upper[c + 4] + lower[c] + lower[c + 4] + 2) / 4;
    }
  }
  return half;
}

// For each of `to` pixels, the `from` pixels that it covers and how much of each, adding up to 1.
std::vector<std::vector<Shrinker::Tap>> Shrinker::Footprints(int from, int to) {
  std::vector<std::vector<Tap>> footprints(static_cast<std::size_t>(to));
  // From 5 to 2 pixels the scale is 2.5: the first result takes pixels 0 and 1 whole and half of
  // pixel 2, with weights 0.4, 0.4 and 0.2.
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

Bitmap Bitmap::Shrunk(int newWidth, int newHeight) const {
  return Shrinker(width, height, newWidth, newHeight).Add(*this);
}

Shrinker::Shrinker(int fromWidth, int fromHeight, int toWidth, int toHeight)
    : m_across(Footprints(fromWidth, toWidth)), m_width(toWidth), m_row(std::size_t(toWidth) * 4) {
  // Footprints lists the source rows for each row of the result, but the source arrives row by
  // row, so m_down holds the reverse. From 5 to 2, source row 2 adds to rows 0 and 1 with weight
  // 0.2 each.
  m_down.resize(std::size_t(fromHeight));
  for (int to = 0; const auto& footprint : Footprints(fromHeight, toHeight)) {
    for (const auto [from, weight] : footprint) m_down[std::size_t(from)].push_back({to, weight});
    ++to;
  }
}

// Returns the rows that this strip completed, which may be none. Rows past the expected source
// height are ignored.
Bitmap Shrinker::Add(const Bitmap& rows) {
  std::vector<std::uint8_t> done;
  for (int y = 0; y < rows.height && m_rowsIn < static_cast<int>(m_down.size()); ++y, ++m_rowsIn) {
    std::ranges::fill(m_row, 0.f);
    const std::uint8_t* source = rows.At(0, y);
    for (int x = 0; x < m_width; ++x) {
      for (const auto [sourceX, weight] : m_across[std::size_t(x)]) {
        for (int c = 0; c < 4; ++c) m_row[std::size_t(x) * 4 + c] += weight * source[sourceX * 4 + c];
      }
    }
    for (const auto [to, weight] : m_down[std::size_t(m_rowsIn)]) {
      while (m_rowsOut + static_cast<int>(m_sums.size()) <= to) m_sums.emplace_back(m_row.size(), 0.f);
      // The front of m_sums is row m_rowsOut of the result, so the index counts from there.
      std::vector<float>& sum = m_sums[std::size_t(to - m_rowsOut)];
      for (std::size_t i = 0; i < m_row.size(); ++i) sum[i] += weight * m_row[i];
    }
    // A row of the result is whole once no later row of the source adds to it.
    const bool last = m_rowsIn + 1 == static_cast<int>(m_down.size());
    // The first row that the next source row adds to; those above it are finished. From 5 to 2,
    // row 0 is finished after source row 2, because source row 3 starts at row 1. After the last
    // source row the maximum lets everything out.
    const int next = last ? std::numeric_limits<int>::max() : m_down[std::size_t(m_rowsIn) + 1].front().index;
    while (!m_sums.empty() && m_rowsOut < next) {
      for (const float value : m_sums.front())
        done.push_back(static_cast<std::uint8_t>(std::min(255.f, std::round(value))));
      m_sums.pop_front();
      ++m_rowsOut;
    }
  }
  const int height = static_cast<int>(done.size() / (std::size_t(m_width) * 4));
  return {m_width, height, std::move(done)};
}

// Only what libpng's jumps may skip over lives here.
struct PngRows::Reader {
  png_structp png = nullptr;
  png_infop info = nullptr;
  std::string_view file;
  std::size_t read = 0;

  static void ReadBytes(png_structp png, png_bytep into, png_size_t count) {
    auto& reader = *static_cast<Reader*>(png_get_io_ptr(png));
    // The subtraction cannot wrap, as read never passes the file's size. png_error does not
    // return: it jumps back to the setjmp of the running method.
    if (count > reader.file.size() - reader.read) png_error(png, "the file ends too soon");
    std::copy_n(reader.file.data() + reader.read, count, into);
    reader.read += count;
  }

  // False on damage, or where rows cannot come one at a time.
  bool Start(png_uint_32& width, png_uint_32& height) {
    // An error inside libpng lands here a second time with a value other than 0. The jump runs no
    // destructors, so no local that needs one may live in this method.
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, this, ReadBytes);
    png_read_info(png, info);
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) return false;
    // Bitmap::Decode's PNG_FORMAT_RGBA would convert the colours of a file with a colour profile of its own.
    if (png_get_valid(png, info, PNG_INFO_iCCP)) return false;
    // These calls turn palettes, grey and 16-bit channels into 8-bit RGB, and add an opaque alpha
    // where the file has none.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    // The row buffers hold four bytes a pixel, and libpng would write past their end if its rows
    // were longer.
    if (png_get_rowbytes(png, info) != png_get_image_width(png, info) * 4) return false;
    width = png_get_image_width(png, info);
    height = png_get_image_height(png, info);
    return true;
  }

  bool ReadRows(Bitmap& rows) {
    // Set again here, because the jump point from Start became invalid when Start returned.
    if (setjmp(png_jmpbuf(png))) return false;
    for (int y = 0; y < rows.height; ++y) png_read_row(png, rows.At(0, y), nullptr);
    return true;
  }
};

PngRows::PngRows(std::string_view png) : m_reader(std::make_unique<Reader>()) {
  // This is a view, so the caller's bytes must outlive the PngRows.
  m_reader->file = png;
  // A damaged file is the caller's to report.
  const auto quiet = [](png_structp png, png_const_charp) { png_longjmp(png, 1); };
  m_reader->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, quiet, [](png_structp, png_const_charp) {});
  if (m_reader->png) m_reader->info = png_create_info_struct(m_reader->png);
  png_uint_32 width = 0, height = 0;
  // The sizes are checked while still unsigned, before they are cast to int.
  if (!m_reader->info || !m_reader->Start(width, height) || width == 0 || height == 0 || width > 1 << 15 ||
      height > 1 << 15) {
    return;
  }
  m_width = static_cast<int>(width);
  m_height = static_cast<int>(height);
}

// libpng accepts null pointers here, so this also works when the constructor could not create
// them.
PngRows::~PngRows() { png_destroy_read_struct(&m_reader->png, &m_reader->info, nullptr); }

std::optional<Bitmap> PngRows::Next(int most) {
  // The last strip may be shorter: with 10 rows left, asking for 16 gives 10.
  const int count = std::min(most, m_height - m_done);
  if (count <= 0) return std::nullopt;
  Bitmap rows = Bitmap::Transparent(m_width, count);
  if (!m_reader->ReadRows(rows)) {
    // Ends the picture here, so that further calls return nothing and do not go back to a libpng
    // reader that has failed.
    m_height = m_done;
    return std::nullopt;
  }
  m_done += count;
  return rows;
}

Bitmap CaptureScreen() { return Engine::Current().GetHost().Capture(); }

}  // namespace skewer
