#pragma once

#include "lobby/frame/closable_popup.h"
#include "platform/ui.h"

namespace skewer {

// Rewards for coming back, in a cycle of seven days. The first opening after midnight moves on by one day, however
// long the player has been away.
class UIAttendanceCheckPopup final : public ClosablePopup {
 public:
  static constexpr int kCycleDays = 7;

  UIAttendanceCheckPopup() : ClosablePopup("AttendanceCheckPopup", 2) {}

  void OpenPopup();
  void Setup();
  void OnClickCloseBtn() { Close(); }

  // Their children are the cards.
  Ref<Node> m_dailyAttendanceTR;
  Ref<Node> m_cumulativeAttendanceTR;
  Ref<ui::Button> m_CloseBtn;
  // The second stands in for the first without the backend, which alone keeps attendance.
  Ref<Node> m_calendarTR;
  Ref<Node> m_offlineTR;

 protected:
  void OnCreate() override { m_CloseBtn->onClick.Subscribe(this, &UIAttendanceCheckPopup::OnClickCloseBtn); }
};

}  // namespace skewer
