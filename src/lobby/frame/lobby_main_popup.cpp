#include "lobby/frame/lobby_main_popup.h"

#include "framework/language/language_manager.h"
#include "lobby/frame/lobby_panel.h"
#include "lobby/inventory/inven_popup.h"
#include "platform/scene.h"

namespace skewer {

void UILobbyMainPopUp::OnCreate() {
  InitMainPopUpPanel();
  // The settings open over a main popup, whose cards would keep their texts in the old language. Play would leave its
  // maps if it were shown afresh, so its texts follow the language themselves.
  LanguageManager::Instance()->onLanguageChanged.Subscribe(this, [this] {
    if (curMainPopup != LobbyMainButton::Play) ShowMainPopUp(curMainPopup);
  });
}

void UILobbyMainPopUp::InitMainPopUpPanel() {
  if (std::exchange(m_bInitalized, true)) return;
  m_UIMainPopupPanel = GetNode().FindAllBelow<UILobbyMainPopUpBase>(Search::All);
  HideALLMainPopUp();
}

void UILobbyMainPopUp::HideALLMainPopUp() {
  for (const auto& popup : m_UIMainPopupPanel) popup->HideMainPopUp();
}

UILobbyMainPopUpBase& UILobbyMainPopUp::ShowMainPopUp(int idx) {
  InitMainPopUpPanel();
  UILobbyMainPopUpBase& popup = *m_UIMainPopupPanel.at(idx);
  if (idx != curMainPopup) {
    prevMainPopup = std::exchange(curMainPopup, static_cast<LobbyMainButton::Value>(idx));
    m_UIMainPopupPanel[prevMainPopup]->HideMainPopUp();
  }
  m_shade->SetActive(idx != LobbyMainButton::Play);
  popup.ShowMainPopUp();
  return popup;
}

void UILobbyMainPopUp::ShowPrevMainPopup() { Lobby().UILobbyBottom().OnClickMainBtn(true, prevMainPopup); }

UIInvenPopup& UILobbyMainPopUp::UIInvenPopup() {
  if (!m_InvenPopup) m_InvenPopup = GetNode().FindBelow<skewer::UIInvenPopup>(Search::All);
  return *m_InvenPopup;
}

}  // namespace skewer
