/*
 * Builds the loading screen on a canvas and wires its controller to the loader, the label and the
 * bar that it drives.
 */
#include "framework/loading/loading_layout.h"

#include "framework/loading/data_loader.h"
#include "framework/loading/loading_scene_ctrl.h"
#include "ui/common/dancer.h"
#include "ui/common/widgets.h"

namespace skewer {
namespace {

void BuildDancers(ui::Builder parent) {
  const auto row = parent.Row("Dancers", {}, ui::At(ui::kCentre, {900, 170}, {0, 60}));
  // `step` counts from 0, so tomato, tangerine and watermelon get "dance01", burger and sushi
  // "dance02".
  for (int step = 0; const char* food : {"tomato", "burger", "tangerine", "sushi", "watermelon"}) {
    AddDancer(row.Child(food, ui::Sized(170, 170)), food, step++ % 2 == 0 ? "dance01" : "dance02");
  }
}

}  // namespace

void BuildLoadingScreen(ui::Builder canvas) {
  const auto screen = canvas.Image("LoadingScreen", "bg_market", ui::Fill(), theme::kDusk).With<ui::Blocker>();
  auto& loading = screen.Add<LoadingSceneCtrl>();
  // The controller's OnStart uses this and the two references below without a null check, so all
  // three must be set before it runs.
  loading.m_dataLoader = screen.Add<DataLoader>();

  BuildDancers(screen);
  const auto bar = widgets::Gauge(screen, "Progress", "bar_gold", ui::At(ui::kCentre, {720, 44}, {0, -130}));
  // From the left, so that the words stand still while the dots come and go.
  loading.m_loadingText = bar.Label("Title", "", theme::kLabel.Left(), ui::Band(ui::kTop, 40, {12, -44, 12, 0}));
  loading.m_progressBar = bar["Fill"];
}

}  // namespace skewer
