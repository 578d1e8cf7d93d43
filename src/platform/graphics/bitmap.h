#pragma once

#include <cstdint>
#include <deque>
#include <memory>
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

// Reads a PNG a few rows at a time, so that a large one needs little memory besides the place it goes to. The pixels
// are those that Bitmap::Decode gives for sRGB pictures, as the bake's are.
class PngRows {
 public:
  explicit PngRows(std::string_view png);
  ~PngRows();
  PngRows(const PngRows&) = delete;
  PngRows& operator=(const PngRows&) = delete;

  // Both are zero for a file that cannot be read this way.
  int Width() const { return m_width; }
  int Height() const { return m_height; }
  // The next rows, up to `most` of them; none past the end or where the file is damaged.
  std::optional<Bitmap> Next(int most);

 private:
  struct Reader;

  std::unique_ptr<Reader> m_reader;
  int m_width = 0;
  int m_height = 0;
  int m_done = 0;
};

// Shrinks a picture that comes a band of rows at a time, as Bitmap::Shrunk does.
class Shrinker {
 public:
  Shrinker(int fromWidth, int fromHeight, int toWidth, int toHeight);
  // Takes the next rows of the picture, and gives the rows of the result that they complete.
  Bitmap Add(const Bitmap& rows);

  // A pixel of the other picture, and its share.
  struct Tap {
    int index;
    float weight;
  };

 private:
  static std::vector<std::vector<Tap>> Footprints(int from, int to);

  std::vector<std::vector<Tap>> m_across;
  // For each row of the picture, the rows of the result that it adds to.
  std::vector<std::vector<Tap>> m_down;
  int m_width;
  int m_rowsIn = 0;
  int m_rowsOut = 0;
  std::vector<float> m_row;
  std::deque<std::vector<float>> m_sums;
};

// The screen as it would be drawn now.
Bitmap CaptureScreen();

}  // namespace skewer
