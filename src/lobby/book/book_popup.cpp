#include "lobby/book/book_popup.h"

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "lobby/frame/list_entries.h"
#include "platform/ui.h"
#include "player/belongings.h"

namespace skewer {

void UILobbyMainPopUpBook::OnCreate() { m_CloseBtn->onClick.Subscribe(this, &UILobbyMainPopUpBook::HidePopUp); }

void UILobbyMainPopUpBook::ShowPopUp() {
  Open();
  Setup();
}

void UILobbyMainPopUpBook::Setup() {
  // LINK(lobby): the food cards, once they have landed.
}

}  // namespace skewer
