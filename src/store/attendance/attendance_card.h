#pragma once

#include "platform/ui.h"

namespace skewer {

struct AttendanceData;

// One day's reward. It can be claimed from its day until the cycle ends.
class UIAttendanceCheckCard final : public Component {
 public:
  void Setup(const AttendanceData& day);
  void OnClickButton();

  Ref<ui::Label> m_dayText;
  Ref<ui::Label> m_countText;
  Ref<ui::Image> m_iconImage;
  // Shown while it can be claimed, and once it has been.
  Ref<ui::Image> m_receiveImage;
  Ref<Node> m_clearTR;
  // The card's own unless it is set.
  Ref<ui::Button> m_button;

 protected:
  void OnCreate() override;

 private:
  const AttendanceData* m_attendanceData = nullptr;
};

}  // namespace skewer
