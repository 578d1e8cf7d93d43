/*
 * Builds the attendance popup: a shelf of daily cards above a shelf of cumulative ones, and a note
 * that takes their place when offline. Both kinds of card come from BuildCard and differ by the
 * CardShape passed in. The texts and icons start empty, because the popup's Setup has each card
 * fill them from the attendance table. The popup reaches its cards as children of the two rows
 * handed to it here.
 */
#include "store/attendance/attendance_layout.h"

#include <fmt/core.h>

#include "store/attendance/attendance_card.h"
#include "store/attendance/attendance_popup.h"
#include "store/reward_marks.h"
#include "ui/common/widgets.h"

namespace skewer {
namespace {

// The number of cards built, not of rewards: the popup hides cards without a table row, and rows
// beyond the third get no card.
constexpr int kCumulativeCount = 3;

// Where the parts of a card lie: a daily one stands upright and a cumulative one lies on its side.
struct CardShape {
  Vec2 size;
  ui::Place day;
  ui::Place icon;
  ui::Place count;
};

void BuildCard(ui::Builder row, std::string name, std::string_view frame, const CardShape& shape) {
  // The card's m_button is left unset, so its OnCreate looks for a button on this same node. The
  // face must therefore be tappable itself.
  const auto face = widgets::Tappable(row.Image(std::move(name), frame, ui::At(ui::kCentre, shape.size)));
  auto& card = face.Add<UIAttendanceCheckCard>();
  const auto disc = face.Image("Disc", "circle", shape.icon, theme::kWhite.WithAlpha(0.35f));
  card.m_iconImage = disc.Image("Icon", "", ui::Fill(8));
  card.m_dayText = face.Label("Day", "", theme::kLabel.Colored(theme::kCream).OneLine(), shape.day);
  card.m_countText = face.Label("Count", "", theme::kLabel.OneLine(), shape.count);
  // The stamp shares the icon's place, so it lies over the prize once that has been claimed.
  card.m_clearTR = BuildReceivedStamp(face, "Clear", shape.icon);

  // The tag hangs inside the ring, so the card shows or hides both with the one m_receiveImage.
  const auto ring = BuildClaimableRing(face, "Receive");
  const auto tag = ring.Image("Tag", theme::kConfirm.sprite, ui::At(ui::kBottom, {116, 44}, {0, -16}));
  widgets::Text(tag, "Label", "name_receive", theme::kSmallLabel.OneLine(), ui::Fill({8, 2, 8, 9}));
  card.m_receiveImage = ring;
}

ui::Builder BuildShelf(ui::Builder calendar, std::string name, std::string_view headingKey, float height) {
  const auto shelf = calendar.Image(std::move(name), "well_paper", ui::Height(height));
  widgets::Text(shelf, "Heading", headingKey, theme::kCaption.OneLine(), ui::Band(ui::kTop, 28, {16, 6, 16, 0}));
  // The row is kept apart from the heading because the popup takes each child it shows for a card.
  // The insets of 36 and 24 leave 278 - 60 = 218 for daily cards 204 high, and 200 - 60 = 140 for
  // cumulative ones 126 high.
  return shelf.Row("Cards", {.spacing = 18}, ui::Fill({0, 36, 0, 24}));
}

}  // namespace

ui::Builder BuildAttendancePopup(ui::Builder parent) {
  const auto popup = widgets::Popup(parent, "AttendancePopup", "ui_attendance_title", {1130, 580});
  auto& attendance = popup.root.Add<UIAttendanceCheckPopup>();
  const auto calendar = popup.body.Column("Calendar", {.spacing = 12});
  attendance.m_calendarTR = calendar;

  // Seven cards of 132 with six gaps of 18 make 1032, as do three of 332 with two gaps, so the two
  // rows are equally wide. A change to one size or count needs a matching change to the other.
  const CardShape upright{.size = {132, 204},
                          .day = ui::Band(ui::kTop, 32, {14, 12, 14, 0}),
                          .icon = ui::At(ui::kCentre, Vec2(88), {0, 12}),
                          .count = ui::Band(ui::kBottom, 36, {14, 0, 14, 30})};
  const auto daily = BuildShelf(calendar, "Daily", "ui_attendance_daily", 278);
  for (int day = 1; day <= UIAttendanceCheckPopup::kCycleDays; ++day) {
    // The last day of the cycle gets the same frame as the cumulative cards.
    BuildCard(daily, fmt::format("Day{}", day), day == UIAttendanceCheckPopup::kCycleDays ? "item_4" : "item_3",
              upright);
  }
  attendance.m_dailyAttendanceTR = daily;

  const CardShape sideways{.size = {332, 126},
                           .day = ui::At(ui::kLeft, {102, 40}, {16, 4}),
                           .icon = ui::At(ui::kCentre, Vec2(84), {0, 8}),
                           .count = ui::At(ui::kRight, {110, 40}, {-12, 4})};
  const auto cumulative = BuildShelf(calendar, "Cumulative", "ui_attendance_cumulative", 200);
  for (int i = 1; i <= kCumulativeCount; ++i) BuildCard(cumulative, fmt::format("Bonus{}", i), "item_4", sideways);
  attendance.m_cumulativeAttendanceTR = cumulative;

  attendance.m_offlineTR = widgets::EmptyNote(popup.body, "Offline", "menu_daily", "ui_needs_server");
  // It must be set before the popup's OnCreate runs, which subscribes to it.
  attendance.m_CloseBtn = widgets::CloseButton(popup.panel);
  return popup.root.Hidden();
}

}  // namespace skewer
