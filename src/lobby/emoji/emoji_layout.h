/*
 * Declares the builder of the emoji popup, which it returns hidden.
 */
#pragma once

#include "platform/ui/builder.h"

namespace skewer {

ui::Builder BuildEmojiPopup(ui::Builder parent);

}  // namespace skewer
