/*
 * Builds the search popup and the component that runs the search, then links them in both
 * directions. Along the way the builders store the widgets in the popup's public fields, which its
 * own code relies on later. Texts that depend on the mode or map start out empty, and the popup's
 * Setup fills them.
 */
#include "match/matchmaking/matchmaking_layout.h"

#include "match/matchmaking/lobby_network.h"
#include "match/matchmaking/match_popup.h"
#include "ui/common/widgets.h"

namespace skewer {
namespace {

void BuildMapPicture(ui::Builder column, UIMatchPopup& popup) {
  // The frame is 16 larger than the picture each way, which leaves a border of 8 on every side.
  auto frame = column.Image("Map", "well_dark", ui::Sized(528, 304));
  popup.m_mapBGImage = frame.Image("Picture", "", ui::Sized(512, 288));
  popup.m_mapNameText =
      frame.Label("Name", "", theme::kTitle.Sized(42).OneLine(), ui::At(ui::kCentre, {480, 60}, {0, 10}));

  auto speed = frame.Row("Speed", {.spacing = theme::kSmallGap}, ui::Band(ui::kBottom, 52, {0, 0, 0, 4}));
  speed.Image("Icon", "sign_clock", ui::Sized(34, 34));
  widgets::Text(speed, "Title", "name_matching_speed", theme::kLabel.OneLine(), ui::Sized(0, 36))
      .With<ui::FitText>(ui::FitText::kWidth);
  popup.m_speedValueText = speed.Label("Value", "", theme::kLabel.Colored(theme::kGold).OneLine(), ui::Sized(0, 36))
                               .With<ui::FitText>(ui::FitText::kWidth);
  // The texts in this row take their width from their content, so the popup lays the row out again
  // after it changes the value.
  popup.m_speedValueRect = speed;
}

UIMatchPopup& BuildMatchPopup(ui::Builder parent) {
  const auto parts = widgets::Popup(parent, "UIMatchPopup", "", {620, 600});
  auto& popup = parts.root.Hidden().Add<UIMatchPopup>();
  popup.m_gameTypeText = parts.title;

  auto column = parts.body.Column("Rows", {.spacing = 14});
  BuildMapPicture(column, popup);
  popup.m_loadingText = column.Label("Searching", "", theme::kHeading.OneLine(), ui::Height(40));
  // The popup animates only the gauge's "Fill" part, which starts empty.
  popup.m_gaugeImage = widgets::Gauge(column, "Gauge", "bar_gold", ui::Sized(528, 30))["Fill"];
  popup.m_gaugeImage->fillAmount = 0;
  popup.m_matchingCancelButton = widgets::Button(column, "MatchCancelButton", "name_cancel", theme::kCancel);
  return popup;
}

}  // namespace

LobbyNetwork& BuildMatchmaking(ui::Builder parent) {
  auto& network = parent.Child("LobbyNetwork").Add<LobbyNetwork>();
  network.m_MatchPopup = BuildMatchPopup(parent);
  // Without this link back, closing the popup could not end the search.
  network.m_MatchPopup->m_LobbyNetwork = network;
  return network;
}

}  // namespace skewer
