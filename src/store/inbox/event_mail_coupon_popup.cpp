/*
 * Switches one window between its event, mail and coupon pages. A toggle's change reaches
 * OnClickToggle, which records the tab that went on and shows or hides the page concerned.
 * OpenPopup either flips a toggle and lets that path do the work, or refreshes the current page
 * directly.
 */
#include "store/inbox/event_mail_coupon_popup.h"

#include "framework/game_manager.h"
#include "platform/application.h"
#include "services/backend/back_end_manager.h"
#include "store/inbox/coupon_popup.h"
#include "store/inbox/event_popup.h"
#include "store/inbox/mail_popup.h"

namespace skewer {
namespace {

bool OffersCoupons() {
  const Ref<BackEndInitialize> checks = Game().BackEndManager().BackEndInit;
  return Application::Platform() != PlatformKind::IPhone || !checks ||
         checks->m_LatestVersionType != ELATESET_VERSION_TYPE::SELECT_UPDATE;
}

}  // namespace

void UIEventMailCouponPopup::Init() {
  // Both OnCreate and OpenPopup call this, whichever comes first. A second pass would subscribe
  // the handlers again and run them twice for one tap.
  if (std::exchange(m_bIsInit, true)) return;
  for (const int tab : {kEventTab, kMailTab, kCouponTab}) {
    ToggleOf(tab).onValueChanged.Subscribe(this, [this, tab](bool isOn) { OnClickToggle(isOn, tab); });
  }
  m_closeButton->onClick.Subscribe(this, &UIEventMailCouponPopup::OnClickCloseBtn);
  // The visible page has to match m_curToggleIdx, which starts at the event tab. Its content waits
  // for Setup.
  EventPopup->GetNode().SetActive(true);
  SetupMail(false);
  SetupCoupon(false);
  m_couponToggle->GetNode().SetActive(OffersCoupons());
}

ui::Toggle& UIEventMailCouponPopup::ToggleOf(int tab) const {
  return *(tab == kCouponTab ? m_couponToggle : tab == kMailTab ? m_mailToggle : m_eventToggle);
}

void UIEventMailCouponPopup::OpenPopup(Completion<> closeFunc) { OpenPopup(m_curToggleIdx, std::move(closeFunc)); }

void UIEventMailCouponPopup::OpenPopup(int toggleIdx, Completion<> closeFunc) {
  Init();
  Open();
  m_CloseFunc = std::move(closeFunc);
  // With the event tab current, index 1 switches the mail toggle on and so ends in
  // SetupMail(true). Index 0, or one out of range such as 7, refreshes the event tab instead.
  if (toggleIdx != m_curToggleIdx && toggleIdx >= kEventTab && toggleIdx <= kCouponTab) {
    // The toggle's change sets its tab up.
    ToggleOf(toggleIdx).SetOn(true);
  } else {
    Setup();
  }
}

void UIEventMailCouponPopup::OnClickToggle(bool isOn, int toggleIdx) {
  // The toggle that goes off reports here too and must not change the index, so the two reports
  // may come in either order.
  if (isOn) m_curToggleIdx = toggleIdx;
  if (toggleIdx == kEventTab) SetupEvent(isOn);
  if (toggleIdx == kMailTab) SetupMail(isOn);
  if (toggleIdx == kCouponTab) SetupCoupon(isOn);
}

void UIEventMailCouponPopup::SetupEvent(bool isOn) {
  EventPopup->GetNode().SetActive(isOn);
  if (isOn) EventPopup->Setup();
}

void UIEventMailCouponPopup::SetupMail(bool isOn) {
  MailPopup->GetNode().SetActive(isOn);
  if (isOn) MailPopup->Setup();
}

void UIEventMailCouponPopup::SetupCoupon(bool isOn) { CouponPopup->GetNode().SetActive(isOn); }

void UIEventMailCouponPopup::Close() {
  // The member is emptied before the action runs, so an action that opens the popup again can
  // store a new one without losing it.
  std::exchange(m_CloseFunc, {})();
  ClosablePopup::Close();
}

}  // namespace skewer
