#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/graphics/renderer.h"

namespace skewer {

class Texture;
class VideoDecoder;

// Under a canvas: shows a silent Ogg Theora clip over its node's rectangle, in real time. The first picture stands
// until Play and the last one after the end. Pictures are decoded only when they are drawn.
class VideoPlayer : public Renderer {
 public:
  // A packaged clip without its extension, such as "Video/Splash". A missing or damaged one is a FatalError.
  explicit VideoPlayer(std::string_view path);
  ~VideoPlayer() override;

  // In seconds.
  double Length() const;
  // From the beginning.
  void Play();
  bool IsPlaying() const;

  void Draw(DrawList& list) const override;

 private:
  double Position() const;

  std::unique_ptr<VideoDecoder> m_decoder;
  std::unique_ptr<Texture> m_texture;
  std::optional<double> m_startedAt;
};

}  // namespace skewer
