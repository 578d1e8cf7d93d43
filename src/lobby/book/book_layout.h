/*
 * Declares the builder of the book popup, which it returns hidden.
 */
#pragma once

#include "platform/ui/builder.h"

namespace skewer {

ui::Builder BuildBookPopup(ui::Builder parent);

}  // namespace skewer
