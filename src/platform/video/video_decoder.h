#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/bitmap.h"

struct th_dec_ctx;

namespace skewer {

// The pictures of a silent Ogg Theora file.
class VideoDecoder {
 public:
  // Checks the whole file without decoding a picture. Empty if it is damaged.
  static std::unique_ptr<VideoDecoder> Open(std::string_view file);
  ~VideoDecoder();

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  double Length() const { return static_cast<double>(m_frames.size()) / m_frameRate; }

  // Moves to the frame that shows at that time, or to the last. False when that is the frame it was at.
  bool Seek(double seconds);
  // The frame that `Seek` moved to.
  Bitmap Picture() const;

 private:
  VideoDecoder() = default;

  th_dec_ctx* m_context = nullptr;
  std::vector<std::string> m_frames;
  double m_frameRate = 1;
  int m_left = 0;
  int m_top = 0;
  int m_width = 0;
  int m_height = 0;
  int m_shown = -1;
};

}  // namespace skewer
