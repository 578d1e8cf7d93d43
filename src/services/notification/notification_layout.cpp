/*
 * Builds the nodes of a message popup and hands UIServerNotificationCanvas the references it works
 * with. Captions left empty here are filled in when a message is shown.
 */
#include "services/notification/notification_layout.h"

#include "services/notification/ui_server_notification_canvas.h"

namespace skewer {

MessagePopupParts BuildMessagePopup(ui::Builder parent, std::string name, std::string_view titleKey) {
  const auto popup = widgets::Popup(parent, std::move(name), titleKey, {780, 330});
  // Hidden from the start, so IsShown is false until ShowPopup activates the root.
  popup.root.Hidden();
  const auto rows = popup.body.Column("Rows", {.spacing = theme::kGap});
  const auto message = rows.Label("Message", "", theme::kBody.Sized(26));
  return {popup, message, rows.Row("Buttons", {.spacing = theme::kMargin}, ui::Height(72))};
}

void BuildServerNotificationCanvas(ui::Builder parent) {
  const auto canvas = parent.Canvas("UIServerNotificationCanvas", theme::kServerNoticeOrder);
  auto& notification = canvas.Add<UIServerNotificationCanvas>();
  const auto [popup, message, buttons] = BuildMessagePopup(canvas, "ServerNotification", "");
  // OnStart subscribes to both buttons and ShowPopup writes to the labels, so these references
  // have to be set before either runs.
  notification.m_popup = popup.root;
  notification.m_TitleText = popup.title;
  notification.m_NotificationText = message;
  // The spinner shares the row with the buttons and stays hidden until SetWatingNoti.
  notification.m_spinner = widgets::Spinner(buttons, "Waiting").Hidden();
  notification.m_CancleBtn = widgets::Button(buttons, "ServerCancelButton", "", theme::kCancel);
  notification.m_OkBtn = widgets::Button(buttons, "ServerOkButton", "");
}

}  // namespace skewer
