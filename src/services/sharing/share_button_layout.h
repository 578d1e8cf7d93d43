#pragma once

#include "platform/ui/builder.h"

namespace skewer {

// A button that hands a picture of the screen to the share sheet, in the lobby's top bar or on the result screen.
enum class ShareButtonPlace { kLobby, kResult };
ui::Builder BuildShareButton(ui::Builder parent, ShareButtonPlace where, const ui::Place& place);

}  // namespace skewer
