/*
 * Plays a clip by the clock instead of counting frames. Play only notes the time, Position derives
 * the place in the clip from it, and Draw has the decoder seek there, writing the texture only
 * when the frame has changed. Slow drawing therefore skips pictures but does not slow the clip.
 */
#include "platform/engine.h"
#include "platform/graphics/draw_list.h"
#include "platform/graphics/texture.h"
#include "platform/resources.h"
#include "platform/scene/node.h"
#include "platform/video.h"
#include "platform/video/video_decoder.h"

namespace skewer {

VideoPlayer::VideoPlayer(std::string_view path) {
  const std::string file = std::string(path) + ".ogv";
  m_decoder = VideoDecoder::Open(Resources::Read(file));
  if (!m_decoder) throw Resources::Damaged(file, "it is not a whole Ogg Theora file");
  m_texture =
      std::make_unique<Texture>(Texture::Description{.width = m_decoder->Width(), .height = m_decoder->Height()});
}

// Defined here because unique_ptr needs the complete decoder and texture types to delete them.
VideoPlayer::~VideoPlayer() = default;

double VideoPlayer::Length() const { return m_decoder->Length(); }

void VideoPlayer::Play() { m_startedAt = Engine::Current().Clock().realNow; }

bool VideoPlayer::IsPlaying() const { return m_startedAt && Position() < Length(); }

double VideoPlayer::Position() const { return m_startedAt ? Engine::Current().Clock().realNow - *m_startedAt : 0; }

void VideoPlayer::Draw(DrawList& list) const {
  if (m_decoder->Seek(Position())) m_texture->Write(0, 0, 0, m_decoder->Picture());
  list.Add(Sprite{.texture = m_texture.get(), .opaque = true}, GetNode().LocalRect(), Color::White());
}

}  // namespace skewer
