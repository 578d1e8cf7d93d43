/*
 * Builds the profile badge, with icon, nickname, level and rank, and the round icon that other
 * layouts can use too. The level's number and gauge are linked to the panel here; the other parts
 * are left with their names.
 */
#include "lobby/profile/badge_layout.h"

#include "lobby/profile/user_info_panel.h"
#include "ui/common/widgets.h"

namespace skewer {

void BuildProfileBadge(ui::Builder parent, const ui::Place& place) {
  const auto badge = widgets::Tappable(parent.Image("ProfileBadge", theme::kPlain.sprite, place));
  auto& panel = badge.Add<UserInfoPanel>();
  BuildProfileIcon(badge, "UserIcon", ui::At(ui::kLeft, Vec2(64), {9, 3}));
  // The icon ends at 9 + 64 = 73, so the texts start at 84. The rank icon takes 10 + 52 = 62 from
  // the right, which the right insets of 66 and 68 clear.
  badge.Label("NickName", "", theme::kBody.Sized(23).Left().OneLine().Verbatim(),
              ui::Band(ui::kTop, 30, {84, 9, 66, 0}));

  const auto level = badge.Row("Level", {.spacing = 4}, ui::Band(ui::kTop, 24, {84, 41, 68, 0}));
  widgets::Text(level, "Caption", "ui_profile_level_short", theme::kFinePrint.Left().OneLine(), ui::Width(30));
  panel.m_levelText = level.Label("Number", "", theme::kCaption.Left().OneLine(), ui::Width(26));
  panel.m_levelGaugeImage = widgets::Gauge(level, "Gauge", "bar_green", ui::Fill())["Fill"];
  badge.Image("RankIcon", "", ui::At(ui::kRight, Vec2(52), {-10, 3}));
}

ui::Builder BuildProfileIcon(ui::Builder parent, std::string name, const ui::Place& place) {
  const auto icon = parent.Image(std::move(name), "circle", place, theme::kInk);
  // A tenth of the width, so the rim grows with the icon: 6.4 for one of 64, 11.2 for one of 112.
  const float inset = icon.GetNode().Size().x * 0.1f;
  icon.Image("Frame", "circle", ui::Fill(4), theme::kGold).Child("Mask", ui::Fill(inset)).Image("IconImage", "");
  return icon;
}

}  // namespace skewer
