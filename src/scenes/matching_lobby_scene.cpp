/*
 * Builds the versus screen on a single canvas, at the same order as the result scene's.
 */
#include "scenes/matching_lobby_scene.h"

#include "match/versus/versus_layout.h"
#include "ui/common/theme.h"

namespace skewer {

void BuildMatchingLobbyScene(Node& root) {
  BuildVersusScreen(ui::Builder(root).Canvas("Versus Canvas", theme::kOverlaySceneOrder));
}

}  // namespace skewer
