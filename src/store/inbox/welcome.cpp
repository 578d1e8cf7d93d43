#include "store/inbox/welcome.h"

#include "framework/game_manager.h"
#include "lobby/frame/lobby_panel.h"
#include "store/attendance/attendance_popup.h"
#include "store/inbox/event_mail_coupon_popup.h"

namespace skewer {

void WelcomeToLobby() {
  if (!Game().UILobbyPanel()) return;
  UIAttendanceCheckPopup* attendance = &LobbyPopups().AttendanceCheckPopup();
  LobbyPopups().EventMailCouponPopup().OpenPopup({attendance, [attendance] { attendance->OpenPopup(); }});
}

}  // namespace skewer
