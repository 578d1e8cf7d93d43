#include "scenes/loading_scene.h"

#include "framework/loading/loading_layout.h"
#include "ui/common/theme.h"

namespace skewer {

void BuildLoadingScene(Node& root) {
  // It is also loaded over a match, which it must cover.
  BuildLoadingScreen(ui::Builder(root).Canvas("Loading Canvas", theme::kLoadingOrder));
}

}  // namespace skewer
