#pragma once

#include <vector>

#include "platform/scene.h"
#include "platform/ui/image.h"

namespace skewer {

// The fever's hint to tap: hands that tap, and markers that jump about on both sides.
class AmorFatiTouchUI : public Component {
 public:
  // The right side has at least as many markers as the left.
  std::vector<Ref<Node>> m_TouchEffectPosLeftArr;
  std::vector<Ref<Node>> m_TouchEffectPosRightArr;
  float m_fFadeLenth = 2;
  Vec2 m_deffaultSize{227, 98};

  std::vector<const Sprite*> m_HandSprite;
  std::vector<Ref<ui::Image>> m_HandImage;
  float m_fChangeTimeLength = 0.5f;

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  void PlaceMarkers();

  float m_fCurrentTime = 0;
  float m_fCurrentChangeTime = 0;
  std::size_t m_iSpriteIndex = 0;
};

}  // namespace skewer
