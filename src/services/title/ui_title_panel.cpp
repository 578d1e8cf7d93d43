/*
 * Leads the player from the start of the title screen to "touch to start". With the backend in
 * use, StartChecks subscribes one handler each for connection, status, version and time, and each
 * handler shows progress and then unsubscribes. The time handler goes on to the login by token,
 * which ends in ShowTouchToStart or in the chooser. OnFrame watches for a successful login as
 * well, so the screen also moves on when no callback reports it here.
 */
#include "services/title/ui_title_panel.h"

#include "base/log.h"
#include "framework/back_key/input_manager.h"
#include "framework/game_manager.h"
#include "framework/language/localize.h"
#include "framework/sound/sound_manager.h"
#include "platform/application.h"
#include "platform/screen.h"
#include "platform/ui/label.h"
#include "services/backend/back_end_manager.h"
#include "services/notification/ui_server_notification_canvas.h"
#include "services/title/ui_title_email_login_popup.h"
#include "services/title/ui_title_login_popup.h"
#include "services/title/ui_title_touch_popup.h"

namespace skewer {
namespace {

Completion<> Quit() {
  return {Game(), [] { Game().Quit_APP(); }};
}

// Offers no cancel button, so leaving the game is the only choice this notice gives.
void OfferOnlyToQuit(std::string_view textKey) {
  Game().UIServerNotificationCanvas().ShowPopup(Localize(textKey)).ShowOkFunc(Quit(), "ui_button_exit", true);
}

void DemandUpdate() {
  auto& popup = Game().UIServerNotificationCanvas().ShowPopup(Localize("ui_noti_server_version_not_match"));
  // Without a market address there is nothing to open, and exit is the only button left.
  if (!Game().market_app_url.empty()) popup.ShowOkFunc({Game(), [] { Game().Update_APP(); }}, "ui_button_update", true);
  popup.ShowCancleFunc(Quit(), "ui_button_exit");
}

}  // namespace

void UITitlePanel::OnStart() {
  m_VersionText->text = Application::Version();
  ShowStatus("ui_prograss_server_connecting");
  Game().InputManager().SetCanOpenExitCanvas(true);
  // If the backend is in use and already initialised, neither branch runs: the checks are not
  // repeated, and OnFrame moves on once it sees a successful token login.
  if (!Game().m_bIsUseBackendData) {
    ShowTouchToStart();
  } else if (!Game().BackEndManager().Initalized()) {
    StartChecks();
  }
  PlayEffect("Tavvel_BGM_Intro");
  // How far the picture is stretched against the layout's width: 2560 pixels over a width of 1280
  // would log 2.
  log::Debug("Canvas scale factor : {}", Application::PictureSize().x / Screen::kWidth);
}

void UITitlePanel::StartChecks() {
  BackEndManager& backend = Game().BackEndManager();
  backend.Init();
  backend.OnBackEndInitailzed.Subscribe(this, &UITitlePanel::HandleBackEndInitailzed);
  backend.OnBackEndServerStatus.Subscribe(this, &UITitlePanel::HandleBackEndServerStatus);
  backend.OnBackEndServerVersion.Subscribe(this, &UITitlePanel::HandleBackEndServerVersion);
  backend.OnBackEndServerTime.Subscribe(this, &UITitlePanel::HandleBackEndServerTime);
  // Goes last, so that all four handlers are in place before the first answer can arrive.
  backend.BackEndInit->BackendServerInitialize();
}

// A failure leaves the player with the exit notice. On success nothing is requested here; the next
// handler waits for the backend to report.
void UITitlePanel::HandleBackEndInitailzed(bool result, const std::string&) {
  ShowStatus(result ? "ui_prograss_server_connected" : "ui_prograss_server_connect_fail");
  if (!result) OfferOnlyToQuit("ui_notification_server_connect_fail");
  Game().BackEndManager().OnBackEndInitailzed.Unsubscribe(this);
}

void UITitlePanel::HandleBackEndServerStatus(bool result, const std::string&) {
  ShowStatus(result ? "ui_prograss_server_status" : "ui_prograss_server_status_check");
  if (!result) OfferOnlyToQuit("ui_notification_server_status_check_up");
  Game().BackEndManager().OnBackEndServerStatus.Unsubscribe(this);
}

void UITitlePanel::HandleBackEndServerVersion(bool result, const std::string&) {
  ShowStatus(result ? "ui_prograss_server_version_check" : "ui_progrss_server_version_not_match");
  if (!result) DemandUpdate();
  Game().BackEndManager().OnBackEndServerVersion.Unsubscribe(this);
}

void UITitlePanel::HandleBackEndServerTime(bool result, const std::string&) {
  ShowStatus(result ? "ui_prograss_server_time_receive_success" : "ui_prograss_server_time_receive_failed");
  m_StatusText->GetNode().SetActive(false);
  BackEndManager& backend = Game().BackEndManager();
  // Tried whatever `result` says, unlike the earlier checks, where a failure brings up a notice. A
  // token that is accepted skips the chooser; otherwise the chooser is woken.
  backend.TokenLogin({this, [this] { ShowTouchToStart(); }},
                     {this, [this] { m_UITitleLoginPopup->GetNode().SetActive(true); }});
  backend.OnBackEndServerTime.Unsubscribe(this);
}

void UITitlePanel::OnFrame() {
  const BackEndManager& backend = Game().BackEndManager();
  // Stays true after the login, so ShowTouchToStart is then called again each frame and must
  // remain harmless to repeat.
  if (backend.Initalized() && backend.tokenInfo && backend.isSuccessTokenLogin) ShowTouchToStart();
}

void UITitlePanel::ShowTouchToStart() {
  m_StatusText->GetNode().SetActive(false);
  m_UITitleLoginPopup->GetNode().SetActive(false);
  // The e-mail popup may still be open after a login through it, so it is closed along with the
  // chooser.
  m_UITitleEmailLoginPopup->CloseLoginPopup();
  m_UITitleTouchPopup->GetNode().SetActive(true);
}

void UITitlePanel::OnClickUpdate() {
  if (!m_strAndroidAppUrl.empty()) Application::OpenLink(m_strAndroidAppUrl);
}

// Changes the text only; a label that has been hidden stays hidden.
void UITitlePanel::ShowStatus(std::string_view key) { m_StatusText->text = Localize(key); }

}  // namespace skewer
