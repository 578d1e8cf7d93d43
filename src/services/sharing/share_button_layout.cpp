/*
 * Builds a share button in the lobby or on the result screen and registers it with the
 * SharePortManager, which takes its clicks, picks its picture and can hide its container. A later
 * button for the same place replaces the earlier one's references.
 */
#include "services/sharing/share_button_layout.h"

#include "framework/game_manager.h"
#include "platform/ui.h"
#include "services/sharing/share_port_manager.h"
#include "ui/common/widgets.h"

namespace skewer {

ui::Builder BuildShareButton(ui::Builder parent, ShareButtonPlace where, const ui::Place& place) {
  const auto holder = parent.Child("Share", place);
  const auto button = widgets::IconButton(holder, "ShareButton", "sign_share", theme::kPlain, ui::Fill());
  SharePortManager& share = Game().SharePort();
  button.Get<ui::Button>().onClick.Subscribe(&share, &SharePortManager::CaptureScreen);
  if (where == ShareButtonPlace::kLobby) {
    share.m_Lobby = holder;
    share.m_LobbyBtn = button;
  } else {
    share.m_Result = holder;
    share.m_InGameBtn = button;
  }
  // Comes after the references are set, since DressButtons reaches only the buttons that the
  // manager already holds.
  share.DressButtons();
  return holder;
}

}  // namespace skewer
