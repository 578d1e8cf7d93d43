/*
 * Builds a canvas whose SplishSceneCtrl is handed the video player made on a child node.
 */
#include "scenes/splash_scene.h"

#include "framework/loading/splish_scene_ctrl.h"
#include "platform/ui/builder.h"
#include "platform/video.h"

namespace skewer {

void BuildSplashScene(Node& root) {
  auto canvas = ui::Builder(root).Canvas("Splash Canvas");
  canvas.Add<SplishSceneCtrl>().videofile = canvas.Child("Video").Add<VideoPlayer>("Video/Splash");
}

}  // namespace skewer
