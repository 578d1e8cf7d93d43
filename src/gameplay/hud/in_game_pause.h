#pragma once

#include "platform/scene.h"
#include "platform/ui/button.h"

namespace skewer {

// The pause button, which is its second child, and the panel that it opens, which is its first.
class InGamePause : public Component {
 public:
  // "Yes" leaves for the lobby.
  Ref<ui::Button> ExitYes;
  Ref<ui::Button> ExitNo;
  // The button's colour while the game is paused, and while it is not.
  Color m_ActiveColor = Color::White();
  Color m_InActiveColor = Color::White();

  void OnClickPause();
  void ChangePause();
  void Continue() { SetPaused(false); }
  // Abandons the game without a result.
  void OnClickComeBackLobby();

 protected:
  void OnCreate() override;

 private:
  void SetPaused(bool paused);
  void ShowPaused(bool paused);

  Ref<Node> m_ActiveTR;
  Ref<ui::Button> m_PauseBtn;
};

}  // namespace skewer
