#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace skewer {

namespace ui {
class Image;
class Label;
}  // namespace ui

// A bar with a number on it.
class BaseGauge final : public Component {
 public:
  // A hook for a gauge that prepares itself; this one has nothing to prepare.
  void Setup() {}

  void SetGauge(float amount);
  void SetGauge(std::string text);
  void SetGauge(float amount, std::string text);
  void SetIconImage(std::string_view name);
  // Says what the next level changes the number by; nothing for 0. A layout may leave out the label.
  void SetGain(double gain);

  Ref<ui::Image> m_gaugeImage;
  Ref<ui::Label> m_gaugeText;
  Ref<ui::Image> m_iconImage;
  Ref<ui::Label> m_gainText;
};

}  // namespace skewer
