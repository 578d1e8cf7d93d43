/*
 * Shows one message at a time with up to two buttons and an optional waiting animation. ShowPopup
 * clears the previous message's buttons, actions and wait, so ShowOkFunc, ShowCancleFunc and
 * SetWatingNoti have to come after it. A click runs the stored action and then, unless OK must
 * leave the popup open, clears and closes it.
 */
#include "services/notification/ui_server_notification_canvas.h"

#include "framework/game_manager.h"
#include "framework/language/localize.h"
#include "platform/ui.h"
#include "player/user_manager.h"
#include "store/inbox/welcome.h"
#include "ui/common/show_button.h"

namespace skewer {
namespace {

std::string LocalizeOr(std::string_view key, std::string_view usualKey) {
  return Localize(key.empty() ? usualKey : key);
}

bool IsWelcomeDue() {
  const UserManager& player = Game().UserManager();
  return !Game().m_bReturnSelectMap && Game().m_bIsUseBackendData && player.m_bIsLoadBackEndData &&
         player.m_UserInfoData.bComplateTutorial;
}

}  // namespace

void UIServerNotificationCanvas::OnStart() {
  m_OkBtn->onClick.Subscribe(this, &UIServerNotificationCanvas::OnClickOk);
  m_CancleBtn->onClick.Subscribe(this, &UIServerNotificationCanvas::OnClickCancle);
}

UIServerNotificationCanvas& UIServerNotificationCanvas::ShowPopup(std::string text, std::string_view titleKey) {
  // Ends a fade that is still running and restores full opacity, or the new message could appear
  // half transparent.
  StopWaiting();
  m_popup->SetActive(true);
  m_TitleText->text = LocalizeOr(titleKey, "notificaition_popup_title");
  m_NotificationText->text = std::move(text);
  ReleaseBtns();
  ReleseFunc();
  return *this;
}

UIServerNotificationCanvas& UIServerNotificationCanvas::ShowOkFunc(Completion<> func, std::string_view labelKey,
                                                                   bool mustSelect) {
  // Without an action OK closes the popup itself, so it closes even when mustSelect is set.
  OnOkFunc = func ? std::move(func) : Completion<>(this, [this] { ClosePopUp(); });
  m_bMustSelectOK = mustSelect;
  ShowButton(*m_OkBtn, LocalizeOr(labelKey, "name_ok"));
  return *this;
}

UIServerNotificationCanvas& UIServerNotificationCanvas::ShowCancleFunc(Completion<> func, std::string_view labelKey) {
  OnCancleFunc = std::move(func);
  ShowButton(*m_CancleBtn, LocalizeOr(labelKey, "name_cancel"));
  return *this;
}

void UIServerNotificationCanvas::SetWatingNoti() {
  // The plain message is kept apart because OnFrame rebuilds the label from it, and the dots would
  // otherwise pile up.
  waitingTitle = m_NotificationText->text;
  m_bWatingNoti = true;
  m_spinner->SetActive(true);
  StartRoutine(FadeIn());
}

// Slowly at first, so that a wait of a few frames does not flash.
Routine UIServerNotificationCanvas::FadeIn() {
  constexpr float kSeconds = 0.5f;
  // The share goes from 0.1 to 1 in 0.45 seconds of real time. Its cube gives 0.001 at the start
  // and 0.125 at a share of 0.5.
  for (float share = 0.1f; share < 1; share += Time::RealDelta() / kSeconds) {
    m_popup->SetOpacity(share * share * share);
    co_await NextFrame();
  }
  // The loop ends without drawing a share of 1, so full opacity is set here.
  m_popup->SetOpacity(1);
}

void UIServerNotificationCanvas::ClosePopUp() {
  StopWaiting();
  // OK without an action gets here twice, from its default action and from Dismiss. The second
  // call must stop, or the welcome would follow twice.
  if (!IsShown()) return;
  m_popup->SetActive(false);
  if (IsWelcomeDue()) WelcomeToLobby();
}

void UIServerNotificationCanvas::ReleaseBtns() {
  m_OkBtn->GetNode().SetActive(false);
  m_CancleBtn->GetNode().SetActive(false);
}

void UIServerNotificationCanvas::ReleseFunc() {
  m_bMustSelectOK = false;
  OnOkFunc = OnCancleFunc = nullptr;
}

void UIServerNotificationCanvas::OnClickOk() {
  OnOkFunc();
  if (!m_bMustSelectOK) Dismiss();
}

void UIServerNotificationCanvas::OnClickCancle() {
  OnCancleFunc();
  Dismiss();
}

void UIServerNotificationCanvas::Dismiss() {
  ReleseFunc();
  ReleaseBtns();
  ClosePopUp();
}

void UIServerNotificationCanvas::StopWaiting() {
  m_bWatingNoti = false;
  m_curDotCount = 0;
  m_fCurTimeLength = 0;
  m_spinner->SetActive(false);
  StopAllRoutines();
  // Stopping the routine leaves the opacity wherever the fade had got to.
  m_popup->SetOpacity(1);
}

void UIServerNotificationCanvas::OnFrame() {
  if (!m_bWatingNoti) return;
  m_fCurTimeLength += Time::Delta();
  if (m_fCurTimeLength <= m_fDotTimeLength) return;
  m_fCurTimeLength = 0;
  // With the defaults a dot is added about every half second up to five, and the next step goes
  // back to none.
  if (++m_curDotCount > m_MaxDotCount) m_curDotCount = 0;
  m_NotificationText->text = waitingTitle + std::string(m_curDotCount, '.');
}

}  // namespace skewer
