#pragma once

#include "base/math.h"
#include "platform/scene/component.h"

namespace skewer {

namespace ui {
class Image;
}

// Sweeps the alpha of the image on its node up and down.
class UILobbyBackground final : public Component {
 public:
  Color m_CurColor = Color::White();
  // Of one sweep.
  float m_fAlphaTimeLength = 1;
  float m_fAlphaMin = 0.5f;
  float m_fAlphaMax = 0.8f;
  // The first sweep brightens.
  bool m_bReverse = false;

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  Ref<ui::Image> m_curImage;
  float m_fCurAlphaTime = 0;
  // Set while it brightens.
  bool m_bReduce = false;
};

}  // namespace skewer
