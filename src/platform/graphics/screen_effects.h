#pragma once

#include "platform/graphics/frame_plan.h"
#include "platform/graphics/gl_objects.h"

namespace skewer {

// A camera's glow and blur. Both soften a quarter-size copy of its picture; the glow keeps only the bright parts
// and lays them back over it.
class ScreenEffects {
 public:
  ScreenEffects();

  // Where to draw the pass that `Apply` will then put on `destination`.
  Surface Begin(const Surface& destination);
  void Apply(const FramePlan::Pass& pass, const Surface& destination);

 private:
  void Soften(Vec2 radius, int width, int height);

  gl::Program m_shrink;
  gl::Program m_blur;
  gl::Program m_combine;
  gl::Target m_picture;
  gl::Target m_soft;
  gl::Target m_halfway;
};

}  // namespace skewer
