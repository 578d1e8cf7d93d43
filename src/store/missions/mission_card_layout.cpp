/*
 * Builds the nodes of a daily mission card and hands them to its UIDailyMissionCard. The parts
 * that show the mission sit under Content and the stamp sits beside it on the face, so the card
 * can switch each on its own. The two optional buttons are left unset.
 */
#include "store/missions/mission_card_layout.h"

#include "store/missions/daily_mission_card.h"
#include "store/reward_marks.h"
#include "ui/common/language_text.h"
#include "ui/common/widgets.h"

namespace skewer {

ui::Builder BuildDailyMissionCard(ui::Builder parent, std::string name) {
  const auto face = parent.Image(std::move(name), "panel_cream", ui::Sized(280, 410));
  auto& card = face.Add<UIDailyMissionCard>();
  const auto content = face.Child("Content");
  card.m_contentTR = content;
  // A strip across the card with margins of 22, placed by its distance from the top. The strips
  // must not overlap: description 176 to 228, gauge 232 to 266, reward 270 to 320, button 322 to
  // 384, on a face 410 high.
  const auto line = [](float top, float height) { return ui::Band(ui::kTop, height, {22, top, 22, 0}); };

  const auto picture = content.Child("Picture", ui::At(ui::kTop, Vec2(108), {0, -62}));
  picture.Image("Disc", "circle", ui::Fill(-4), theme::kPaper);
  card.m_lightImage = widgets::Sunburst(picture, "Light", ui::Fill(-56));
  card.m_missionImage = picture.Image("Icon", "", ui::Fill(8));
  card.m_nameText = widgets::Text(content, "Name", "", theme::kHeading.Sized(26).OneLine(), line(18, 38));
  card.m_descText = widgets::Text(content, "Desc", "", theme::kCaption, line(176, 52));

  const auto gauge = widgets::Gauge(content, "Gauge", "bar_white", line(232, 34));
  card.m_gaugeImage = gauge["Fill"];
  card.m_gaugeCountText = gauge["Text"];

  const auto reward = content.Child("Reward", line(270, 50));
  card.m_iconImage = reward.Image("Icon", "", ui::At(ui::kCentre, Vec2(46), {-32, 0}));
  card.m_countText = reward.Label("Count", "", theme::kHeading.Left().OneLine(), ui::At(ui::kRight, {120, 46}));

  // The card's OnCreate subscribes to this button without a null check.
  card.m_receiveButton = widgets::Button(content, "ReceiveButton", "name_receive", theme::kConfirm, line(322, 62));
  card.m_receiveImage = BuildClaimableRing(content, "Receivable");

  // Takes the size and offset of the mission's picture.
  const auto taken = BuildReceivedStamp(face, "Empty", ui::At(ui::kTop, Vec2(108), {0, -62}));
  widgets::Text(taken.Image("Plate", "panel_dark", line(316, 72)), "Label", "ui_mission_done", theme::kSmallLabel,
                ui::Fill({12, 6, 12, 12}));
  card.m_emptyTR = taken;
  return face;
}

}  // namespace skewer
