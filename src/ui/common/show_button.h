#pragma once

#include <string>

#include "platform/scene/node.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace skewer {

// For a popup whose caller chooses its buttons and their captions.
inline void ShowButton(ui::Button& button, std::string caption) {
  button.GetNode().SetActive(true);
  button.GetNode().FindBelow<ui::Label>(Search::All)->text = std::move(caption);
}

}  // namespace skewer
