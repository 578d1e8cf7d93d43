#include "lobby/frame/lobby_panel.h"

#include "framework/back_key/input_manager.h"
#include "framework/game_manager.h"
#include "framework/sound/sound_manager.h"

namespace skewer {

void UILobbyPanel::OnCreate() {
  const Node& node = GetNode();
  node.FindOnce(m_UILobbyTop);
  node.FindOnce(m_UILobbyMiddle);
  node.FindOnce(m_UILobbyBottom);
  node.FindOnce(m_UILobbyMainPopUp);
  node.FindOnce(m_UILobbySubPopUp);
}

void UILobbyPanel::OnStart() {
  Game().SoundManager().PlayBGMSound("Tavvel_BGM_UI_02");
  Game().InputManager().SetCanOpenExitCanvas(true);
  // Ahead of the other screens' starts, one of which may open a popup.
  m_UILobbySubPopUp->Init();
}

void UILobbyPanel::ChangeBackground() {
  for (Node* background : m_backgroundTR->Children()) {
    background->SetActive(background->SiblingIndex() == Game().GAME_MODE);
  }
}

UILobbyPanel& Lobby() { return *Game().UILobbyPanel(); }

}  // namespace skewer
