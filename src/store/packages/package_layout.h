/*
 * Declares the builders of the package section and the package button.
 */
#pragma once

#include "platform/ui/builder.h"

namespace skewer {

void BuildPackageSection(ui::Builder sections);
void BuildPackageButton(ui::Builder parent, const ui::Place& place);

}  // namespace skewer
