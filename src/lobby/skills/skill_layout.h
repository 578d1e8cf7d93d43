#pragma once

#include "platform/ui/builder.h"

namespace skewer {

class UIInvenLeft;

// The template of the skill list's cards.
Node& BuildSkillCard(Node& parent);
// The three slots, in the inventory's left panel.
void BuildSkillSlots(ui::Builder panel, UIInvenLeft& left);
ui::Builder BuildSkillInfoPopup(ui::Builder parent);

}  // namespace skewer
