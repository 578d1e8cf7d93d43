#pragma once

#include <string>

#include "platform/ui.h"

namespace skewer {

// A line with the name of a strength and its value.
class UpgradeInfoSlot final : public Component {
 public:
  void Init();
  void Setup(std::string title, std::string value);

  Ref<ui::Label> m_InfoTitle;
  Ref<ui::Label> m_infoValue;
};

}  // namespace skewer
