/*
 * Starts the sign-in that the player picks: game service, e-mail or guest. The e-mail button only
 * opens its own popup, while the others write the kind of sign-up into the user's profile and then
 * call the backend. The guest way first asks for consent through the notification popup, then
 * tries to log in and makes the account if that fails. Messages and the step to "touch to start"
 * go through the title panel, which has to exist by the time a button is clicked.
 */
#include "services/title/ui_title_login_popup.h"

#include "framework/game_manager.h"
#include "framework/language/localize.h"
#include "platform/application.h"
#include "platform/ui/button.h"
#include "player/user_manager.h"
#include "services/backend/back_end_federation_auth.h"
#include "services/backend/back_end_manager.h"
#include "services/title/ui_title_email_login_popup.h"
#include "services/title/ui_title_notification_popup.h"
#include "services/title/ui_title_panel.h"

namespace skewer {
namespace {

UserInfoData& Profile() { return Game().UserManager().m_UserInfoData; }
BackEndFederationAuth& Federation() { return *Game().BackEndManager().BackEndFederation; }

}  // namespace

void UITitleLoginPopup::OnCreate() {
  m_googleLoginButton->onClick.Subscribe(this, &UITitleLoginPopup::OnClickGoogleLogin);
  m_appleLoginButton->onClick.Subscribe(this, &UITitleLoginPopup::OnClickAppleLogin);
  // The popup is looked up at the click, since the title screen builds it only after this chooser.
  m_emailLoginButton->onClick.Subscribe(this,
                                        [] { Game().UITitlePanel()->m_UITitleEmailLoginPopup->ShowLoginPopup(); });
  m_guestLoginButton->onClick.Subscribe(this, &UITitleLoginPopup::OnClickGuestLogin);
  Setup();
}

// On a platform that is neither of the two, both are hidden, and e-mail and guest remain.
void UITitleLoginPopup::Setup() {
  m_googleLoginButton->GetNode().SetActive(Application::Platform() == PlatformKind::Android);
  m_appleLoginButton->GetNode().SetActive(Application::Platform() == PlatformKind::IPhone);
}

void UITitleLoginPopup::OnClickGoogleLogin() {
  if (Application::Platform() != PlatformKind::Android) return;
  SetButtonsUsable(false);
  Profile().signUpType = kSignUpGameService;
  // Both outcomes lead to the same handler, as all that is left to do here is to drop the
  // subscriptions and free the buttons. They are in place before the request goes out.
  Federation().OnFederationSuccess.Subscribe(this, &UITitleLoginPopup::ReleaseGoogleLoginButton);
  Federation().OnFederationFailed.Subscribe(this, &UITitleLoginPopup::ReleaseGoogleLoginButton);
  Federation().GoogleAuthorizeFederation();
}

void UITitleLoginPopup::ReleaseGoogleLoginButton() {
  Federation().OnFederationSuccess.Unsubscribe(this);
  Federation().OnFederationFailed.Unsubscribe(this);
  SetButtonsUsable(true);
}

// Only the Google attempt uses this, and it runs on Android alone, where the Apple button is
// hidden and needs no locking.
void UITitleLoginPopup::SetButtonsUsable(bool usable) {
  for (const auto& button : {m_emailLoginButton, m_guestLoginButton, m_googleLoginButton}) {
    button->SetInteractable(usable);
  }
}

void UITitleLoginPopup::OnClickAppleLogin() {
  if (Application::Platform() != PlatformKind::IPhone) return;
  Profile().signUpType = kSignUpGameService;
  Federation().AppleAuthorizeFederation();
}

void UITitleLoginPopup::OnClickGuestLogin() {
  UITitleNotificationPopup& warning = *Game().UITitlePanel()->m_UITitleNotificationPopup;
  // ShowPopup has to come first, because it clears the actions and buttons of the message before.
  // Cancel gets no action and just closes the notice.
  warning.ShowPopup(Localize("ui_notification_warring_guest_sign_up"));
  warning.ShowOkFunc({this, [this] { GuestLogin(); }}).ShowCancleFunc();
}

void UITitleLoginPopup::GuestLogin() {
  // The settings show the id, so the password is a secret of its own.
  const std::string id = Application::DeviceId();
  const std::string password = id.empty() ? "" : Backend().GuestPassword();
  // A made-up key in the place of one that cannot be read would leave the guest's account behind for good.
  if (password.empty()) return TellGuestStays("ui_notification_guest_key_unreadable");
  // A failed try with an e-mail address has left that in the profile.
  Profile().id = id;
  Profile().signUpType = kSignUpGuest;

  // Built from the last step to the first, as each is copied into the one before it. On a device
  // without an account the login fails, signUp makes the account, and signInAgain enters it; if
  // signUp fails too, refused tells the guest. The id and password are captured by value because
  // the answers may come after this method has returned.
  const Completion<> signInAgain(this, [=] { Game().BackEndManager().CustomLogin(id, password); });
  const Completion<> refused(this, [this] { TellGuestStays("ui_notification_guest_sign_in_failed"); });
  const Completion<> signUp(this, [=] { Game().BackEndManager().CustomSignUp(id, password, signInAgain, refused); });
  Game().BackEndManager().CustomLogin(id, password, {this, [] { Game().UITitlePanel()->ShowTouchToStart(); }}, signUp);
}

// After the frame, since the notice that asked may still be closing.
void UITitleLoginPopup::TellGuestStays(std::string key) {
  // Choose runs the OK action and only then clears and hides this same popup, so a message shown
  // from within GuestLogin would vanish at once. The key is moved into the lambda because the
  // parameter is gone by then.
  After(0, [key = std::move(key)] {
    Game().UITitlePanel()->m_UITitleNotificationPopup->ShowPopup(Localize(key, Application::DataFolder())).ShowOkFunc();
  });
}

}  // namespace skewer
