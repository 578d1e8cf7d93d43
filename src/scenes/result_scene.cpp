/*
 * Builds both result panels on one canvas and gives them to the UIResultCanvas component there.
 * Both always exist; nothing here chooses between them.
 */
#include "scenes/result_scene.h"

#include "match/result/match_result_panel.h"
#include "match/result/result_canvas.h"
#include "match/result/result_layout.h"
#include "match/result/result_panel.h"
#include "ui/common/theme.h"

namespace skewer {

void BuildResultScene(Node& root) {
  const auto canvas = ui::Builder(root).Canvas("Result Canvas", theme::kOverlaySceneOrder);
  auto& result = canvas.Add<UIResultCanvas>();
  result.m_UIReslutPanel = BuildResultPanel(canvas);
  result.m_UIMatchResultPanel = BuildMatchResultPanel(canvas);
}

}  // namespace skewer
