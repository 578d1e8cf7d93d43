#pragma once

#include "lobby/frame/closable_popup.h"
#include "platform/ui.h"

namespace skewer {

class MailPopup;
class UICouponPopup;
class UIEventPopup;

// One window for the events, the mail and the coupons. It remembers its tab while it is closed.
class UIEventMailCouponPopup final : public ClosablePopup {
 public:
  static constexpr int kEventTab = 0;
  static constexpr int kMailTab = 1;
  static constexpr int kCouponTab = 2;

  UIEventMailCouponPopup() : ClosablePopup("UIEventMailCouponPopup", 2) {}

  void Init();
  // On the current tab, as with an index that is no tab's. The action runs once, when the popup closes.
  void OpenPopup(Completion<> closeFunc);
  void OpenPopup(int toggleIdx, Completion<> closeFunc);
  void Setup() { OnClickToggle(true, m_curToggleIdx); }

  void SetupEvent(bool isOn);
  void SetupMail(bool isOn);
  void SetupCoupon(bool isOn);

  void OnClickToggle(bool isOn, int toggleIdx);
  void OnClickCloseBtn() { Close(); }

  Ref<ui::Toggle> m_eventToggle;
  Ref<ui::Toggle> m_mailToggle;
  Ref<ui::Toggle> m_couponToggle;
  Ref<UIEventPopup> EventPopup;
  Ref<skewer::MailPopup> MailPopup;
  Ref<UICouponPopup> CouponPopup;
  Ref<ui::Button> m_closeButton;

 protected:
  void OnCreate() override { Init(); }
  void Close() override;

 private:
  ui::Toggle& ToggleOf(int tab) const;

  Completion<> m_CloseFunc;
  int m_curToggleIdx = kEventTab;
  bool m_bIsInit = false;
};

}  // namespace skewer
