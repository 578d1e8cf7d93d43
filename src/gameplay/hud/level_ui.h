#pragma once

#include <vector>

#include "platform/scene.h"
#include "platform/ui/image.h"

namespace skewer {

// The level number beside the gauge. A turning mark behind it tells the last level.
class LevelUI : public Component {
 public:
  std::vector<const Sprite*> m_Numbers;
  Ref<ui::Image> NumberImage;
  Ref<Node> m_Effect;
  float m_fRotationSpeed = 15;

  // From 0. A level without a picture changes nothing.
  void LevelUP(int idx);
  void HideLevelUI() { GetNode().SetActive(false); }
  void ShowLevelUI() { GetNode().SetActive(true); }

 protected:
  void OnFrame() override;

 private:
  bool m_bLastRound = false;
};

}  // namespace skewer
