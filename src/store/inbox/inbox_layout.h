/*
 * Declares the builders of the inbox window and the mail button.
 */
#pragma once

#include "platform/ui/builder.h"

namespace skewer {

ui::Builder BuildEventMailCouponPopup(ui::Builder parent);
ui::Builder BuildMailButton(ui::Builder parent, const ui::Place& place);

}  // namespace skewer
