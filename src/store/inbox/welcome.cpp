#include "store/inbox/welcome.h"

#include "framework/game_manager.h"
#include "lobby/frame/lobby_panel.h"
#include "store/attendance/attendance_popup.h"
#include "store/inbox/event_mail_coupon_popup.h"

namespace skewer {

void WelcomeToLobby() {
  // Once for each time the lobby opens: a notice closed later, over the store or the fridge, opens nothing else.
  static Ref<UILobbyPanel> welcomed;
  const Ref<UILobbyPanel> lobby = Game().UILobbyPanel();
  if (!lobby || welcomed == lobby) return;
  welcomed = lobby;
  UIAttendanceCheckPopup* attendance = &LobbyPopups().AttendanceCheckPopup();
  LobbyPopups().EventMailCouponPopup().OpenPopup({attendance, [attendance] { attendance->OpenPopup(); }});
}

}  // namespace skewer
