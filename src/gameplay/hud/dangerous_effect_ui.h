#pragma once

#include <vector>

#include "platform/scene.h"
#include "platform/ui/image.h"

namespace skewer {

namespace ui {
class Builder;
}

// The red edge of the screen. It flashes with a camera shake, and pulses with a warning sound when time is short.
// A fever never shows it.
class DangerousEffectUI : public Component {
 public:
  std::vector<Ref<ui::Image>> m_DangerousImage;
  Color deffaultColor{1, 0, 0, 148 / 255.0f};
  float m_AlphaMax = 148 / 255.0f;
  float m_AlphaMin = 118 / 255.0f;
  float m_fFadeSpeed = 6.5f;
  float m_fDangerousTimeFadeSpeed = 0.8f;

  void AciveDangerousEffect();
  void ApplyDangerousEffect(float perValue);
  // The warning goes on until it is hidden, whatever the length.
  void ActiveDangerousTime(float length);
  // Also stops the looping effect sound.
  void InActiveDangerousEffect();

 private:
  Routine DangerousEffect();
};

// Fills its parent; each HUD has one beneath its widgets.
DangerousEffectUI& BuildDangerOverlay(ui::Builder parent);

}  // namespace skewer
