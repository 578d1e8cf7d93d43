#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace skewer {

class ParticleSystem;
namespace ui {
class Label;
}

// Celebrates a new level: the card leaps in a flash of light and stars, under a banner with its level.
class UpgradeCheer final : public Component {
 public:
  void Play(int level);

  Ref<Node> m_card;
  Ref<Node> m_flash;
  Ref<Node> m_rays;
  Ref<ui::Label> m_banner;
  Ref<Node> m_stats;
  std::vector<Ref<ParticleSystem>> m_bursts;

 protected:
  void OnEnable() override;

 private:
  Routine Animate();
  void ShowAt(float seconds);
};

}  // namespace skewer
