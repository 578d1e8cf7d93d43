#pragma once

#include "platform/scene.h"

namespace skewer {

class VideoPlayer;

// Plays the intro clip and then loads the title scene.
class SplishSceneCtrl final : public Component {
 public:
  static constexpr char nextScene[] = "TitleScene";

  void StartLoad() { StartRoutine(Load()); }

  Ref<VideoPlayer> videofile;

 protected:
  void OnStart() override;
  void OnLateFrame() override;

 private:
  Routine Load();

  double m_VideoLength = 0;
  bool m_bStartShow = false;
};

}  // namespace skewer
