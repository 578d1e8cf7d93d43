/*
 * Runs one sign-up or login at a time with the address and password typed into the popup. A click
 * goes through BeginAttempt, which copies the input and locks the buttons, then subscribes to the
 * backend's answers and sends the request. Whichever answer comes leads to EndAttempt, which
 * undoes both and shows a message. Subscribing has to come before the request, or an early answer
 * would be missed.
 */
#include "services/title/ui_title_email_login_popup.h"

#include "framework/game_manager.h"
#include "framework/language/localize.h"
#include "platform/ui/input_field.h"
#include "player/user_manager.h"
#include "services/backend/back_end_authentication.h"
#include "services/backend/back_end_manager.h"
#include "services/title/ui_title_notification_popup.h"
#include "services/title/ui_title_panel.h"

namespace skewer {
namespace {

BackEndAuthentication& Authentication() { return *Game().BackEndManager().BackEndAuth; }

std::string_view LoginFailureKey(std::string_view error) {
  return error == backend_error::kBadUnauthorized ? "ui_notification_jd_or_password_check" : "";
}

// Sign-up can fail on an id that is already taken, which login cannot, so the two have separate
// mappings from error to text.
std::string_view SignUpFailureKey(std::string_view error) {
  if (error == backend_error::kDuplicatedParameter) return "ui_notification_id_exist";
  return error == backend_error::kUndefinedParameter ? "ui_notification_jd_or_password_check" : "";
}

}  // namespace

void UITitleEmailLoginPopup::OnCreate() {
  m_closeButton->onClick.Subscribe(this, &UITitleEmailLoginPopup::CloseLoginPopup);
  m_signUpButton->onClick.Subscribe(this, &UITitleEmailLoginPopup::OnClickSignUp);
  m_loginButton->onClick.Subscribe(this, &UITitleEmailLoginPopup::OnClickLogin);
  m_idInput->onSubmit.Subscribe(this, [this](auto&) { m_pwInput->Focus(); });
  m_pwInput->onSubmit.Subscribe(this, [this](auto&) {
    // Submitting from the keyboard does not pass through the button, so this check keeps a second
    // attempt from starting while one is under way.
    if (m_loginButton->IsInteractable()) OnClickLogin();
  });
}

void UITitleEmailLoginPopup::ShowLoginPopup() {
  // The node is woken before one of its fields is given the focus.
  GetNode().SetActive(true);
  m_idInput->Focus();
}

void UITitleEmailLoginPopup::OnClickSignUp() {
  BeginAttempt();
  Authentication().OnCustomSignUpSuccess.Subscribe(this, [this](auto&) { EndAttempt("ui_noti_sign_up_success"); });
  Authentication().OnCustomSignUpFailed.Subscribe(this,
                                                  [this](auto&, auto& error) { EndAttempt(SignUpFailureKey(error)); });
  Game().BackEndManager().CustomSignUp(m_id, m_pw);
}

void UITitleEmailLoginPopup::OnClickLogin() {
  BeginAttempt();
  Authentication().OnCustomLoginSuccess.Subscribe(this, [this](auto&) { EndAttempt("ui_noti_login_success"); });
  Authentication().OnCustomLoginFailed.Subscribe(this,
                                                 [this](auto&, auto& error) { EndAttempt(LoginFailureKey(error)); });
  Game().BackEndManager().CustomLogin(m_id, m_pw);
}

void UITitleEmailLoginPopup::BeginAttempt() {
  m_id = m_idInput->Text();
  m_pw = m_pwInput->Text();
  // Written before the backend has answered, and not taken back if it refuses. Another way of
  // signing in must therefore set these fields anew.
  UserInfoData& profile = Game().UserManager().m_UserInfoData;
  profile.id = m_id;
  profile.signUpType = kSignUpEmail;
  // Both are locked, whichever was clicked, because the two kinds of attempt share m_id, m_pw and
  // EndAttempt.
  m_signUpButton->SetInteractable(false);
  m_loginButton->SetInteractable(false);
}

void UITitleEmailLoginPopup::EndAttempt(std::string_view messageKey) {
  BackEndAuthentication& authentication = Authentication();
  // Drops all four, so it need not know which kind of attempt ended. A subscription left behind
  // would answer the next attempt as well. This runs from inside one of these events, so they must
  // bear a subscriber leaving midway.
  authentication.OnCustomSignUpSuccess.Unsubscribe(this);
  authentication.OnCustomSignUpFailed.Unsubscribe(this);
  authentication.OnCustomLoginSuccess.Unsubscribe(this);
  authentication.OnCustomLoginFailed.Unsubscribe(this);
  m_signUpButton->SetInteractable(true);
  m_loginButton->SetInteractable(true);
  // An empty key ends the attempt without a message. The popup itself stays open here;
  // ShowTouchToStart is what closes it.
  if (!messageKey.empty())
    Game().UITitlePanel()->m_UITitleNotificationPopup->ShowPopup(Localize(messageKey)).ShowOkFunc();
}

}  // namespace skewer
