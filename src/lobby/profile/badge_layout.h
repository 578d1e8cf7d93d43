#pragma once

#include "platform/ui/builder.h"

namespace skewer {

void BuildProfileBadge(ui::Builder parent, const ui::Place& place);

// A round frame. Its picture is "Frame/Mask/IconImage".
ui::Builder BuildProfileIcon(ui::Builder parent, std::string name, const ui::Place& place);

}  // namespace skewer
