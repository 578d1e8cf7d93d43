#include "scenes/loading_scene.h"

#include "framework/loading/data_loader.h"
#include "framework/loading/loading_scene_ctrl.h"
#include "platform/ui.h"
#include "ui/common/theme.h"

namespace skewer {

void BuildLoadingScene(Node& root) {
  // It is also loaded over a match, which it must cover.
  auto canvas = ui::Builder(root).Canvas("Loading Canvas", theme::kLoadingOrder);
  // LINK(lead): BuildLoadingScreen(canvas) in place of the lines below.
  auto screen = canvas.Image("LoadingScreen", "bg_market").With<ui::Blocker>();
  auto& loading = screen.Add<LoadingSceneCtrl>();
  loading.m_dataLoader = screen.Add<DataLoader>();
  loading.m_loadingText = screen.Label("Title", "", theme::kTitle, ui::Sized(600, 60));
  loading.m_progressBar = screen.Image("Bar", "bar_gold", ui::At(ui::kCentre, {600, 24}, {0, -60}));
}

}  // namespace skewer
