/*
 * Builds the node tree of the title screen and fills the references that its components work with.
 * BuildTitlePanel puts the scenery down first, then the two labels, then the popups, each made by
 * a helper that returns its component so that the panel can keep it. The touch, chooser and e-mail
 * popups start hidden and are woken later by the panel and by each other. The popups' OnCreate
 * methods subscribe to the buttons assigned here, so the assignments have to be done before those
 * run.
 */
#include "services/title/title_layout.h"

#include "services/notification/notification_layout.h"
#include "services/sharing/url_link_manager.h"
#include "services/title/title_scenery.h"
#include "services/title/ui_title_email_login_popup.h"
#include "services/title/ui_title_login_popup.h"
#include "services/title/ui_title_notification_popup.h"
#include "services/title/ui_title_panel.h"
#include "services/title/ui_title_touch_popup.h"
#include "ui/common/button_effects.h"

namespace skewer {
namespace {

UITitleTouchPopup& BuildTouchToStart(ui::Builder parent) {
  const auto root = parent.Child("UITitleTouchPopup").Hidden();
  auto& touch = root.Add<UITitleTouchPopup>();
  touch.m_touchButton = root.Child("TouchButton").With<ui::Button>().With<UIButton>();
  // Has the size and place of the panel's status label; ShowTouchToStart hides that one before
  // this can be seen.
  touch.m_touchText = widgets::Text(root, "TouchText", "ui_title_touch_to_start", theme::kBanner.Sized(46),
                                    ui::At(ui::kBottom, {560, 80}, {0, 160}));
  return touch;
}

// The guest button stands large on top, with the other ways to sign in as a row of small ones
// below.
UITitleLoginPopup& BuildChooser(ui::Builder parent) {
  const auto root = parent.Column("UITitleLoginPopup", {.spacing = theme::kGap, .align = ui::kTop},
                                  ui::At(ui::kBottom, {720, 190}, {0, 96}));
  auto& chooser = root.Hidden().With<widgets::PopIn>().Add<UITitleLoginPopup>();
  const theme::ButtonStyle big{theme::kConfirm.sprite, theme::Outlined(40).OneLine()};
  chooser.m_guestLoginButton = widgets::Button(root, "GuestLoginButton", "ui_title_guest", big, ui::Sized(440, 100));

  const auto others = root.Row("Others", {.spacing = theme::kGap}, ui::Height(60));
  const theme::ButtonStyle small{theme::kPlain.sprite, theme::kBody.Sized(22).OneLine()};
  const auto other = [&](std::string name, std::string_view icon, std::string_view textKey) {
    return widgets::PriceButton(others, std::move(name), icon, textKey, small, ui::Sized(300, 60));
  };
  // Setup shows the first only on Android and the second only on an iPhone, so at most two of the
  // three are seen. Two take 2 x 300 = 600 and a gap out of the column's 720; three would need
  // 900.
  chooser.m_googleLoginButton = other("GoogleLoginButton", "sign_gamepad", "ui_title_game_service");
  chooser.m_appleLoginButton = other("AppleLoginButton", "sign_account", "ui_title_apple");
  chooser.m_emailLoginButton = other("EmailLoginButton", "menu_mail", "ui_title_email");
  return chooser;
}

// Nothing is assigned to a field of UrlLinkManager here, so the node names are all that tells the
// three buttons apart. They take 3 x 60 = 180 of the row's 240, which leaves 60 for the gaps.
void BuildLinks(ui::Builder parent) {
  const auto row = parent.Row("Links", {.spacing = theme::kSmallGap, .align = ui::kLeft},
                              ui::At(ui::kBottomLeft, {240, 64}, {theme::kGap, theme::kSmallGap}));
  row.Add<UrlLinkManager>();
  widgets::IconButton(row, "SocialLinkButton", "sign_chat", theme::kPlain, ui::Sized(60, 64));
  widgets::IconButton(row, "HomeLinkButton", "sign_language", theme::kPlain, ui::Sized(60, 64));
  widgets::IconButton(row, "StoreLinkButton", "menu_store", theme::kPlain, ui::Sized(60, 64));
}

UITitleEmailLoginPopup& BuildEmailLogin(ui::Builder parent) {
  const auto popup = widgets::Popup(parent, "UITitleEmailLoginPopup", "ui_title_email", {620, 420});
  auto& login = popup.root.Hidden().Add<UITitleEmailLoginPopup>();
  login.m_closeButton = widgets::CloseButton(popup.panel, "EmailCloseButton");

  const auto rows = popup.body.Column("Rows", {.spacing = theme::kGap});
  widgets::Text(rows, "Hint", "ui_title_email_hint", theme::kCaption);
  login.m_idInput = widgets::InputField(rows, "IdInput", "ui_title_email_address");
  login.m_pwInput = widgets::InputField(rows, "PasswordInput", "ui_title_password");
  // The input field is built like the one for the address, so it is made a password field
  // afterwards.
  login.m_pwInput->password = true;
  const auto buttons = rows.Row("Buttons", {.spacing = theme::kGap}, ui::Height(72));
  login.m_signUpButton = widgets::Button(buttons, "SignUpButton", "ui_title_sign_up", theme::kInfo, ui::Fill());
  login.m_loginButton = widgets::Button(buttons, "LoginButton", "ui_title_sign_in", theme::kConfirm, ui::Fill());
  return login;
}

UITitleNotificationPopup& BuildNotification(ui::Builder parent) {
  const auto [popup, message, buttons] =
      BuildMessagePopup(parent, "UITitleNotificationPopup", "notificaition_popup_title");
  auto& notification = popup.root.Add<UITitleNotificationPopup>();
  notification.m_NotificationText = message;
  // All three buttons are made here for good. ShowPopup hides them, and each message then shows
  // those it offers.
  notification.m_CancleBtn = widgets::Button(buttons, "TitleCancelButton", "name_cancel", theme::kCancel);
  notification.m_OkBtn = widgets::Button(buttons, "TitleOkButton", "name_ok");
  notification.m_CloseButton = widgets::CloseButton(popup.panel, "TitleCloseButton");
  return notification;
}

}  // namespace

UITitlePanel& BuildTitlePanel(ui::Builder canvas) {
  const auto screen = canvas.Child("UITitlePanel");
  auto& title = screen.Add<UITitlePanel>();
  // Must stay the first child, so that the labels and popups lie over it.
  BuildTitleScenery(screen);
  // Empty until the panel's OnStart and check handlers write the progress into it.
  title.m_StatusText = screen.Label("Status", "", theme::kLabel, ui::At(ui::kBottom, {560, 80}, {0, 160}));
  title.m_VersionText =
      screen.Label("Version", "", theme::kTinyLabel.Right(), ui::At(ui::kBottomRight, {200, 28}, {-16, 10}));
  title.m_UITitleTouchPopup = BuildTouchToStart(screen);
  title.m_UITitleLoginPopup = BuildChooser(screen);
  BuildLinks(screen);
  title.m_UITitleEmailLoginPopup = BuildEmailLogin(screen);
  // Comes after the e-mail popup because its messages appear while that one is still open, and
  // they have to lie over it.
  title.m_UITitleNotificationPopup = BuildNotification(screen);
  return title;
}

}  // namespace skewer
