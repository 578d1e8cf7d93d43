#pragma once

#include "platform/scene/component.h"

namespace skewer {

// Zooms the camera on its node in by as much as the screen's shape differs from 16:9.
class CameraSetting : public Component {
 public:
  // Width over height for the shapes it knows, and 1.77 for any other.
  static float GetAspectRatio(int aScreenWidth, int aScreenHeight);
  void ZoomFor(int screenWidth, int screenHeight);

 protected:
  void OnStart() override;
};

}  // namespace skewer
