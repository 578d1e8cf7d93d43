/*
 * Writes a gauge's fill, number, icon and gain, each to its own widget.
 */
#include "lobby/inventory/base_gauge.h"

#include "framework/resources_manager.h"
#include "framework/text_format.h"
#include "platform/ui.h"

namespace skewer {

void BaseGauge::SetGauge(float amount) { m_gaugeImage->fillAmount = std::clamp(amount, 0.0f, 1.0f); }

void BaseGauge::SetGauge(std::string text) { m_gaugeText->text = std::move(text); }

void BaseGauge::SetGauge(float amount, std::string text) {
  SetGauge(amount);
  SetGauge(std::move(text));
}

void BaseGauge::SetIconImage(std::string_view name) { m_iconImage->sprite = IconSprite(name); }

void BaseGauge::SetGain(double gain) {
  // The sign is written apart from the amount, so -1.5 becomes "-" followed by the text for 1.5.
  if (m_gainText) m_gainText->text = gain == 0 ? "" : (gain > 0 ? "+" : "-") + FormatTwoDecimals(std::abs(gain));
}

}  // namespace skewer
