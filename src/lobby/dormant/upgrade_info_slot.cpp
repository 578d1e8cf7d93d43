/*
 * Fills one title and value line, looking up its two labels by child name on first use, so Setup
 * needs no earlier Init.
 */
#include "lobby/dormant/upgrade_info_slot.h"

namespace skewer {

void UpgradeInfoSlot::Init() {
  if (!m_InfoTitle) m_InfoTitle = GetNode().Child("InfoTitle").Get<ui::Label>();
  if (!m_infoValue) m_infoValue = GetNode().Child("InfoValue").Get<ui::Label>();
}

void UpgradeInfoSlot::Setup(std::string title, std::string value) {
  Init();
  m_InfoTitle->text = std::move(title);
  m_infoValue->text = std::move(value);
}

}  // namespace skewer
