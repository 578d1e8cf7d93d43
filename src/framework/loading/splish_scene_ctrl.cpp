/*
 * Plays the clip from the first late frame, waits for as long as the clip lasts, and then loads
 * the next scene in the background.
 */
#include "framework/loading/splish_scene_ctrl.h"

#include "platform/video.h"

namespace skewer {

void SplishSceneCtrl::OnStart() {
  m_VideoLength = videofile->Length();
  After(static_cast<float>(m_VideoLength), [this] { StartLoad(); });
}

void SplishSceneCtrl::OnLateFrame() {
  // The exchange returns the old flag while setting it, so Play is called just once.
  if (!std::exchange(m_bStartShow, true)) videofile->Play();
}

Routine SplishSceneCtrl::Load() {
  const auto title = Scenes::LoadInBackground(nextScene);
  title->allowActivation = false;
  while (title->progress < SceneLoad::kReady) co_await NextFrame();
  title->allowActivation = true;
}

}  // namespace skewer
