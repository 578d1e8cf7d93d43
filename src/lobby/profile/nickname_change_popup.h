#pragma once

#include <string>

#include "lobby/frame/closable_popup.h"

namespace skewer {

namespace ui {
class Button;
class InputField;
}  // namespace ui

// Its first child holds "InputField", "OkButton" and "CloseButton".
class NickNameChangePopup final : public ClosablePopup {
 public:
  NickNameChangePopup() : ClosablePopup("NicknameChangePopup", 2) {}

  void Init();
  void ShowPopUp();
  // An empty entry, ready to be typed in.
  void Setup();
  bool CheckCorrectNickname() const;

  // An entry that breaks the rule, which the popup states all along, only gets the caret back.
  void OnClickOKBtn();
  void OnClickCloseBtn() { Close(); }
  void OnValueChanged();

 private:
  void OnAnswer(bool accepted);

  Ref<ui::InputField> m_NickNameInput;
  Ref<ui::Button> m_OkBtn;
  Ref<ui::Button> m_CloseBtn;
  std::string m_NickName;
  bool isInit = false;
};

}  // namespace skewer
