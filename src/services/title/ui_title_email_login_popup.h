#pragma once

#include <string>

#include "platform/scene.h"

namespace skewer {

namespace ui {
class Button;
class InputField;
}  // namespace ui

// Signs in or up with an e-mail address and a password. Only the backend judges what was typed.
class UITitleEmailLoginPopup final : public Component {
 public:
  void ShowLoginPopup();
  void CloseLoginPopup() { GetNode().SetActive(false); }

  Ref<ui::Button> m_closeButton;
  Ref<ui::Button> m_signUpButton;
  Ref<ui::Button> m_loginButton;
  Ref<ui::InputField> m_idInput;
  Ref<ui::InputField> m_pwInput;

 protected:
  void OnCreate() override;

 private:
  void OnClickSignUp();
  void OnClickLogin();
  void BeginAttempt();
  void EndAttempt(std::string_view messageKey);

  std::string m_id;
  std::string m_pw;
};

}  // namespace skewer
