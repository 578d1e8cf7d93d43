#pragma once

#include <string>
#include <string_view>

#include "ui/common/widgets.h"

namespace skewer {

struct MessagePopupParts {
  widgets::PopupParts popup;
  ui::Builder message;
  // An empty row.
  ui::Builder buttons;
};
// A hidden popup with a message above a row of buttons. Without a `titleKey` its screen sets the title.
MessagePopupParts BuildMessagePopup(ui::Builder parent, std::string name, std::string_view titleKey);

void BuildServerNotificationCanvas(ui::Builder parent);

}  // namespace skewer
