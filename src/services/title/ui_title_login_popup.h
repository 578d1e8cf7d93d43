#pragma once

#include <string>

#include "platform/scene.h"

namespace skewer {

namespace ui {
class Button;
}

// The choice of a way to sign in. It only starts one; the title screen puts it away once one has succeeded.
class UITitleLoginPopup final : public Component {
 public:
  // Shows the button of the platform's own sign-in, if it has one.
  void Setup();
  // Into this device's guest account, which is made at the first try.
  void GuestLogin();
  // Ends an attempt through the game service.
  void ReleaseGoogleLoginButton();

  Ref<ui::Button> m_googleLoginButton;
  Ref<ui::Button> m_appleLoginButton;
  Ref<ui::Button> m_emailLoginButton;
  Ref<ui::Button> m_guestLoginButton;

 protected:
  void OnCreate() override;

 private:
  void OnClickGoogleLogin();
  void OnClickAppleLogin();
  void OnClickGuestLogin();
  void SetButtonsUsable(bool usable);
  // Why the guest could not come in, and what to do about it.
  void TellGuestStays(std::string key);
};

}  // namespace skewer
