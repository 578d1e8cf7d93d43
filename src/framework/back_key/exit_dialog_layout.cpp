/*
 * Builds the exit dialog and hands its root and two buttons to InputManager, which shows, hides
 * and answers it. The build has to come before InputManager's OnStart, which subscribes to the
 * buttons there and skips any that are not set.
 */
#include "framework/back_key/exit_dialog_layout.h"

#include "framework/back_key/input_manager.h"
#include "ui/common/widgets.h"

namespace skewer {

void BuildExitDialog(ui::Builder parent, InputManager& input) {
  const auto canvas = parent.Canvas("ExitCanvas", theme::kExitDialogOrder);
  const auto popup = widgets::Popup(canvas, "ExitNotification", "ui_exit_title", {600, 380});
  // Starts hidden; OpenExitNotification makes it active.
  input.m_ExitNotification = popup.root.Hidden();

  const auto rows = popup.body.Column("Rows", {.spacing = theme::kGap});
  rows.Image("Picture", "miss_face", ui::Sized(84, 84));
  widgets::Text(rows, "Question", "ui_exit_question", theme::kHeading);
  const auto buttons = rows.Row("Buttons", {.spacing = theme::kMargin}, ui::Height(70));
  input.m_ExitOkBtn = widgets::Button(buttons, "QuitButton", "ui_button_exit", theme::kDanger);
  input.m_ExitCloseBtn = widgets::Button(buttons, "StayButton", "ui_exit_stay", theme::kConfirm);
}

}  // namespace skewer
