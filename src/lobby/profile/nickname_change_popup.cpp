/*
 * Runs the nickname popup from an empty entry to the backend's answer. Init finds the controls by
 * name, typing strips spaces, and OK checks the name before sending it. The OK button's state
 * doubles as the mark of a request under way.
 */
#include "lobby/profile/nickname_change_popup.h"

#include "framework/game_manager.h"
#include "lobby/frame/lobby_panel.h"
#include "lobby/profile/nickname.h"
#include "platform/ui.h"
#include "ui/common/notification/notification_popup.h"

namespace skewer {

void NickNameChangePopup::Init() {
  if (std::exchange(isInit, true)) return;
  // The panel must stay the root's first child, and its three controls must keep these names.
  const Node& panel = GetNode().Child(0);
  m_NickNameInput = panel.Child("InputField").Get<ui::InputField>();
  m_OkBtn = panel.Child("OkButton").Get<ui::Button>();
  m_CloseBtn = panel.Child("CloseButton").Get<ui::Button>();
  m_NickNameInput->onValueChanged.Subscribe(this, [this](const std::string&) { OnValueChanged(); });
  m_NickNameInput->onSubmit.Subscribe(this, [this](const std::string&) { OnClickOKBtn(); });
  m_OkBtn->onClick.Subscribe(this, &NickNameChangePopup::OnClickOKBtn);
  m_CloseBtn->onClick.Subscribe(this, &NickNameChangePopup::OnClickCloseBtn);
}

void NickNameChangePopup::ShowPopUp() {
  Init();
  Open();
  Setup();
}

void NickNameChangePopup::Setup() {
  m_NickName.clear();
  m_NickNameInput->SetText("");
  m_NickNameInput->Focus();
  // A request from an earlier showing may have left the button disabled.
  m_OkBtn->SetInteractable(true);
}

void NickNameChangePopup::OnValueChanged() { m_NickName = nickname::RemoveSpaces(*m_NickNameInput); }

bool NickNameChangePopup::CheckCorrectNickname() const { return nickname::IsValid(m_NickName); }

void NickNameChangePopup::OnClickOKBtn() {
  m_NickName = m_NickNameInput->Text();
  // Submitting from the field also comes here without touching the button, so this test is what
  // stops a second request while one is pending.
  if (!m_OkBtn->IsInteractable()) return;
  if (!CheckCorrectNickname()) return m_NickNameInput->Focus();
  // Disabled before the call, because without a backend the answer arrives before Change returns.
  m_OkBtn->SetInteractable(false);
  nickname::Change(m_NickName, {this, [this](bool accepted) { OnAnswer(accepted); }});
}

void NickNameChangePopup::OnAnswer(bool accepted) {
  LobbyPopups().UILobbyNotificationPopup().ShowMessage(accepted ? "notification_nickname_success"
                                                                : "notification_nickname_failed_already_use");
  // After a refusal the popup stays open with the text kept, ready for another try.
  accepted ? Close() : m_OkBtn->SetInteractable(true);
}

}  // namespace skewer
