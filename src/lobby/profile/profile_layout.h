#pragma once

#include "platform/ui/builder.h"

namespace skewer {

// The height of the profile. The popups that open over it are as tall, so that their ribbon hides its ribbon.
inline constexpr float kProfileHeight = 596;

// Its m_OpenToolTip is left for the caller to set.
ui::Builder BuildUserInfoPopup(ui::Builder parent);
ui::Builder BuildIconPopup(ui::Builder parent);
ui::Builder BuildNicknamePopup(ui::Builder parent);

// "InputField", the rule in words, and "OkButton", one below the other at the foot of a panel.
void BuildNicknameEntry(ui::Builder panel);

}  // namespace skewer
