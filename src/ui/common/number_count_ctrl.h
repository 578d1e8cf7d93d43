#pragma once

#include <string>

#include "platform/scene/component.h"

namespace skewer {

namespace ui {
class Label;
}

// Rolls a number's digits in from the right, a step a frame. While it is hidden it shows the whole number at once.
class UINumberCountCtrl final : public Component {
 public:
  // After an empty number, the next call only stores "0".
  void SetCountAmount(std::string count);
  // Rolls the stored number again.
  void NumberCounting();

  std::string m_CountNumber = "9,999,999.00";
  // The label on its own node unless it is set.
  Ref<ui::Label> m_CountingText;

 protected:
  void OnDisable() override;

 private:
  Routine StartNumberCounting();

  bool m_rolling = false;
};

}  // namespace skewer
