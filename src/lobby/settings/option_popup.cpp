/*
 * Drives the settings popup: it shows the stored switches, the account and the outside links, and
 * acts on each tap. Setup reads the current state into the widgets, and a switch change is written
 * out at once through sound_options::Set. Linking a guest account spans several calls: the click
 * subscribes to the two answers and starts the exchange, and either answer first goes through
 * EndLinking to undo that setup.
 */
#include "lobby/settings/option_popup.h"

#include "base/log.h"
#include "framework/game_manager.h"
#include "framework/language/localize.h"
#include "framework/sound/sound_options.h"
#include "lobby/frame/lobby_panel.h"
#include "lobby/settings/option_toggle.h"
#include "platform/application.h"
#include "platform/audio.h"
#include "platform/ui.h"
#include "player/user_manager.h"
#include "services/backend/back_end_federation_auth.h"
#include "services/backend/back_end_manager.h"
#include "services/notification/ui_server_notification_canvas.h"
#include "services/purchases/iap_manager.h"
#include "ui/common/language_popup/language_popup.h"
#include "ui/common/notification/notification_popup.h"

namespace skewer {
namespace {

constexpr char kGraphicsOption[] = "Option_Graphic";

// An option with no stored value reads as 1, so its switch starts on. Any value but 1 shows as
// off.
void ShowStored(UIOptionToggle& toggle, std::string_view option) { toggle.Setup(Preferences::GetInt(option, 1) == 1); }

}  // namespace

void OptionPopup::OnCreate() {
  // The buttons and toggles must be set before this runs, since each is dereferenced here.
  m_purchaseRestoreBtn->onClick.Subscribe(this, &OptionPopup::OnClickPurchaseRestoreButton);
  m_languageBtn->onClick.Subscribe(this, &OptionPopup::OnClickLanguageButton);
  m_homeBtn->onClick.Subscribe(this, &OptionPopup::OnClickHomeButton);
  m_marketBtn->onClick.Subscribe(this, &OptionPopup::OnClickStoreButton);
  m_instaBtn->onClick.Subscribe(this, &OptionPopup::OnClickInstaButton);
  m_linkBtn->onClick.Subscribe(this, &OptionPopup::OnClickFederationButton);
  m_CloseBtn->onClick.Subscribe(this, &OptionPopup::OnClickCloseBtn);

  m_vibrationToggle->OnValueChanged.Subscribe(this, &OptionPopup::OnClickVibraionToggle);
  m_graphicToggle->OnValueChanged.Subscribe(this, &OptionPopup::OnClickGraphicToggle);
  m_bgmToggle->OnValueChanged.Subscribe(this, &OptionPopup::OnClickBGMToggle);
  m_effectSoundToggle->OnValueChanged.Subscribe(this, &OptionPopup::OnClickEffectSoundToggle);
}

void OptionPopup::Setup() {
  SetupGameSettings();
  SetupSoundSettings();
  SetupLoginInfo();
  // The links must be set before Setup runs, since the buttons are shown or hidden only here.
  m_homeBtn->GetNode().SetActive(!homeURL.empty());
  m_marketBtn->GetNode().SetActive(!marketURL.empty());
  m_instaBtn->GetNode().SetActive(!instaURL.empty());
}

void OptionPopup::SetupGameSettings() {
  ShowStored(*m_vibrationToggle, sound_options::kVibration);
  ShowStored(*m_graphicToggle, kGraphicsOption);
}

void OptionPopup::SetupSoundSettings() {
  ShowStored(*m_bgmToggle, sound_options::kMusic);
  ShowStored(*m_effectSoundToggle, sound_options::kEffects);
}

void OptionPopup::SetupLoginInfo() {
  const UserInfoData& profile = Game().UserManager().m_UserInfoData;
  m_guestID->text = profile.id;
  // A desktop has no game service to link to.
  const bool canLink = Game().m_bIsUseBackendData && Application::Platform() != PlatformKind::Desktop;
  // Offered only to a guest, on a platform that can link, while backend data is in use. A guest on
  // a desktop sees no button, and neither does an account already linked.
  m_linkBtn->GetNode().SetActive(canLink && profile.signUpType == kSignUpGuest);
}

void OptionPopup::OnClickVibraionToggle(bool isOn) { sound_options::Set(sound_options::kVibration, isOn); }

void OptionPopup::OnClickGraphicToggle(bool isOn) { sound_options::Set(kGraphicsOption, isOn); }

void OptionPopup::OnClickBGMToggle(bool isOn) { sound_options::Set(sound_options::kMusic, isOn); }

void OptionPopup::OnClickEffectSoundToggle(bool isOn) { sound_options::Set(sound_options::kEffects, isOn); }

void OptionPopup::OnClickLanguageButton() {
  UILanguagePopup& languages = LobbyPopups().LanguagePopup();
  languages.GetNode().SetActive(true);
  languages.Setup();
}

void OptionPopup::OnClickPurchaseRestoreButton() {
  // The notice goes up before the request is sent, so that a result reported at once comes after
  // it.
  LobbyPopups().UILobbyNotificationPopup().ShowNoticePopup(Localize("ui_notification_resore"));
  // Captures nothing: it looks the notification popup up again when the result arrives.
  const auto report = [](bool restored) {
    LobbyPopups().UILobbyNotificationPopup().ShowMessage(restored ? "ui_noti_restore_success" : "ui_noti_restore_fail");
  };
  IAPManager::Instance()->RestorePurchases({this, report});
}

void OptionPopup::OnClickFederationButton() {
  BackEndManager& backend = Game().BackEndManager();
  // Until the answer, so that a second tap does not start a second exchange.
  m_linkBtn->SetInteractable(false);
  // Both handlers are attached before the exchange starts, so that an answer raised at once is not
  // missed.
  backend.BackEndFederation->OnChangeCustomToFederationSuccess.Subscribe(
      this, &OptionPopup::OnChangeCustomToFederationSuccess);
  backend.BackEndFederation->OnChangeCustomToFederationFailed.Subscribe(this,
                                                                        &OptionPopup::OnChangeCustomToFederationFailed);
  backend.ChangeCustomToFederation(FederationType::Google);
}

// The new sign-up type is set before it is saved and before SetupLoginInfo, which then hides the
// link button because the player is no longer a guest.
void OptionPopup::OnChangeCustomToFederationSuccess() {
  EndLinking();
  Game().UserManager().m_UserInfoData.signUpType = kSignUpGameService;
  Game().UserManager().SaveUserInfo();
  SetupLoginInfo();
  Game().ShowRestartPopup("ui_notification_ferderation_sucess_restart");
}

// The sign-up type stays as it was, so the link button remains and the player can try again.
void OptionPopup::OnChangeCustomToFederationFailed(const std::string& err) {
  EndLinking();
  log::Warning("The account was not linked: {}", err);
  Game().UIServerNotificationCanvas().ShowPopup(Localize("ui_notification_ferderation_fail")).ShowOkFunc();
}

// Undoes what OnClickFederationButton set up. Both answers must come through here: otherwise the
// button would stay disabled and the old handlers would still be attached at the next attempt.
void OptionPopup::EndLinking() {
  BackEndFederationAuth& federation = *Game().BackEndManager().BackEndFederation;
  federation.OnChangeCustomToFederationSuccess.Unsubscribe(this);
  federation.OnChangeCustomToFederationFailed.Unsubscribe(this);
  m_linkBtn->SetInteractable(true);
}

void OptionPopup::OnClickHomeButton() { Application::OpenLink(homeURL); }
void OptionPopup::OnClickStoreButton() { Application::OpenLink(marketURL); }
void OptionPopup::OnClickInstaButton() { Application::OpenLink(instaURL); }

}  // namespace skewer
