#pragma once

#include "data/game_types.h"
#include "platform/ui/button.h"

namespace skewer {

// A lobby card that stands for one game mode.
class UILobbyMatchCard final : public Component {
 public:
  void Setup(GAME_MODE gameMode) { m_gameMode = gameMode; }
  // A hook for entering that mode; the Play screen's own cards do so instead.
  void OnClickButton() {}

  Ref<ui::Button> m_button;
  GAME_MODE m_gameMode = GM_SINGLE;

 protected:
  void OnCreate() override { m_button->onClick.Subscribe(this, &UILobbyMatchCard::OnClickButton); }
};

}  // namespace skewer
