#include "lobby/profile/icon_popup.h"

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "lobby/frame/list_entries.h"
#include "platform/ui.h"

namespace skewer {

void UIIconPopup::OnCreate() { m_CloseButton->onClick.Subscribe(this, &UIIconPopup::OnClickCloseButton); }

void UIIconPopup::ShowPopup() {
  Open();
  Setup();
}

void UIIconPopup::Setup() {
  // LINK(lobby): icon cards
}

}  // namespace skewer
