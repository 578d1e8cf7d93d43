/*
 * Splits an Ogg Theora file into packets, reads the stream's headers from the first three and
 * keeps the rest compressed in memory, one per frame. Seek decodes up to the wanted frame, and
 * Picture converts whatever the decoder holds last, so a Seek has to come before the first
 * Picture. m_shown ties the two together: it is the index of the last frame decoded, or -1 before
 * any.
 */
#include "platform/video/video_decoder.h"

#include <SDL_surface.h>
#include <theora/theoradec.h>

#include <algorithm>

#include "platform/audio/ogg_file.h"

namespace skewer {
namespace {

constexpr int kHeaderPackets = 3;

// The packet only points into `bytes`, which must outlive it and stay unchanged.
ogg_packet AsPacket(std::string& bytes) {
  return {.packet = reinterpret_cast<unsigned char*>(bytes.data()), .bytes = static_cast<long>(bytes.size())};
}

// An empty packet repeats the frame before it.
bool IsKeyFrame(std::string& bytes) {
  ogg_packet packet = AsPacket(bytes);
  return th_packet_iskeyframe(&packet) == 1;
}

// Frees the header state on every way out of Open, including the early returns. The decoder no
// longer needs it once it is allocated.
struct Headers {
  Headers() {
    th_info_init(&info);
    th_comment_init(&comment);
  }
  ~Headers() {
    th_setup_free(setup);
    th_comment_clear(&comment);
    th_info_clear(&info);
  }

  th_info info;
  th_comment comment;
  th_setup_info* setup = nullptr;
};

}  // namespace

std::unique_ptr<VideoDecoder> VideoDecoder::Open(std::string_view file) {
  std::vector<std::string> packets;
  if (!ReadOggPackets(file, [&](std::string_view packet) { packets.emplace_back(packet); })) return nullptr;
  // At least one frame must follow the headers, as Seek clamps to the last index.
  if (packets.size() <= kHeaderPackets) return nullptr;

  Headers headers;
  for (int i = 0; i < kHeaderPackets; ++i) {
    ogg_packet packet = AsPacket(packets[i]);
    // Theora accepts its first header only from a packet marked as the beginning of the stream.
    packet.b_o_s = i == 0;
    if (th_decode_headerin(&headers.info, &headers.comment, &headers.setup, &packet) <= 0) return nullptr;
  }
  const th_info& info = headers.info;
  // Picture relies on colour planes of half the width and height.
  if (info.pixel_fmt != TH_PF_420) return nullptr;

  std::unique_ptr<VideoDecoder> decoder(new VideoDecoder);
  decoder->m_context = th_decode_alloc(&info, headers.setup);
  if (!decoder->m_context) return nullptr;
  packets.erase(packets.begin(), packets.begin() + kHeaderPackets);
  decoder->m_frames = std::move(packets);
  decoder->m_frameRate = static_cast<double>(info.fps_numerator) / info.fps_denominator;
  decoder->m_left = static_cast<int>(info.pic_x);
  decoder->m_top = static_cast<int>(info.pic_y);
  decoder->m_width = static_cast<int>(info.pic_width);
  decoder->m_height = static_cast<int>(info.pic_height);
  return decoder;
}

VideoDecoder::~VideoDecoder() { th_decode_free(m_context); }

// At 30 frames a second, 1.5 seconds is frame 45. If frame 42 is shown, the search goes back from
// 45 to 43 and decodes 43 to 45; a key frame at 44 would shorten that to 44 and 45. Going
// backwards in time starts from a key frame or from frame 0.
bool VideoDecoder::Seek(double seconds) {
  const int wanted = static_cast<int>(std::clamp(seconds * m_frameRate, 0.0, m_frames.size() - 1.0));
  if (wanted == m_shown) return false;

  // A frame is told as changes to the one before, so decoding goes on from the one shown or from a key frame.
  int first = wanted;
  while (first > 0 && first != m_shown + 1 && !IsKeyFrame(m_frames[first])) --first;
  for (int index = first; index <= wanted; ++index) {
    const ogg_packet packet = AsPacket(m_frames[index]);
    th_decode_packetin(m_context, &packet, nullptr);
  }
  m_shown = wanted;
  return true;
}

Bitmap VideoDecoder::Picture() const {
  th_ycbcr_buffer planes;
  th_decode_ycbcr_out(m_context, planes);

  // SDL's converter wants the three planes cropped and end to end.
  std::vector<std::uint8_t> packed;
  packed.reserve(static_cast<std::size_t>(m_width) * m_height * 2);
  for (int plane = 0; plane < 3; ++plane) {
    // The two colour planes are halved and rounded up, so a picture 5 wide has colour rows of 3.
    const int halved = plane > 0;
    for (int row = 0; row < (m_height + halved) >> halved; ++row) {
      const auto* start = planes[plane].data + ((m_top >> halved) + row) * planes[plane].stride + (m_left >> halved);
      packed.insert(packed.end(), start, start + ((m_width + halved) >> halved));
    }
  }
  Bitmap picture = Bitmap::Transparent(m_width, m_height);
  // Theora's colours are these at every size; SDL would guess others for a large picture.
  SDL_SetYUVConversionMode(SDL_YUV_CONVERSION_BT601);
  SDL_ConvertPixels(m_width, m_height, SDL_PIXELFORMAT_IYUV, packed.data(), m_width, SDL_PIXELFORMAT_RGBA32,
                    picture.pixels.data(), m_width * 4);
  return picture;
}

}  // namespace skewer
