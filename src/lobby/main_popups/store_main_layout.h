/*
 * Declares the function that builds the store popup under a parent.
 */
#pragma once

#include "platform/ui/builder.h"

namespace skewer {

ui::Builder BuildStoreMainPopup(ui::Builder parent);

}  // namespace skewer
