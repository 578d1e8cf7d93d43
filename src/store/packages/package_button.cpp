/*
 * Shows one recommended package at a time on a lobby button. The button keeps no list of its own:
 * its timer asks IAPManager for the next one, and choices announced through OnChoiceRecommand
 * reach Setup.
 */
#include "store/packages/package_button.h"

#include "data/tables/store_tables.h"
#include "framework/language/language_manager.h"
#include "framework/language/localize.h"
#include "framework/resources_manager.h"
#include "lobby/frame/lobby_panel.h"
#include "lobby/main_popups/store_main_popup.h"
#include "platform/ui.h"
#include "services/purchases/iap_manager.h"

namespace skewer {

void UILobbyRecommandPackageButton::OnCreate() {
  m_button = GetNode().Get<ui::Button>();
  m_button->onClick.Subscribe(this, &UILobbyRecommandPackageButton::OnClickButton);
}

void UILobbyRecommandPackageButton::OnStart() {
  // Sets up the same package again, so that its name follows the new language.
  LanguageManager::Instance()->onLanguageChanged.Subscribe(this, [this] { Setup(m_pkgData); });
  IAPManager::Instance()->OnChoiceRecommand.Subscribe(this, &UILobbyRecommandPackageButton::Setup);
  // Comes after the subscription, so that a choice announced during this call is not missed.
  IAPManager::Instance()->CheckRecommandPackage();
}

void UILobbyRecommandPackageButton::Setup(const InAppPackageData* package) {
  m_pkgData = package;
  GetNode().SetActive(package != nullptr);
  if (!package) return;
  m_packageNameText->text = Localize(package->textcode_name);
  m_packageImage->sprite = LobbySprite(package->icon_name);
}

void UILobbyRecommandPackageButton::OnFrame() {
  IAPManager& purchases = *IAPManager::Instance();
  // No time is counted before the purchases are ready.
  if (!purchases.IsInitailize()) return;
  m_fCurChangeTime += Time::Delta();
  if (m_fCurChangeTime < m_fChangeTimeLength) return;
  // The overshoot is dropped: a change at 20.03 seconds starts the next wait from zero.
  m_fCurChangeTime = 0;
  purchases.SetNextRecommandPackage();
}

void UILobbyRecommandPackageButton::OnClickButton() {
  Lobby().UILobbyBottom().OnClickMainBtn(LobbyMainButton::Store);
  Lobby().UILobbyMainPopUp().StorePopup->MoveContent(m_pkgIdx);
}

}  // namespace skewer
