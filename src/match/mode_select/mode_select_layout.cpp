/*
 * Builds the Play screen as one root that holds the row of mode cards, the map carousel and two
 * side buttons. The row starts visible and the carousel hidden, and the popup component later
 * switches between them. It receives its widgets through its fields here, and a card's place in
 * the list becomes the mode that a tap selects, so the order of the table matters.
 */
#include "match/mode_select/mode_select_layout.h"

#include "lobby/frame/bars_layout.h"
#include "match/maps/map_layout.h"
#include "match/mode_select/mode_select_popup.h"
#include "platform/animator.h"
#include "ui/common/widgets.h"

namespace skewer {
namespace {

struct ModeCard {
  const char* name;
  const char* card;
  const char* picture;
  const char* titleKey;
  const char* hintKey;
};

// In the order of GAME_MODE.
constexpr ModeCard kModes[] = {
    {"SoloMode", "mode_card_solo", "mode_solo", "name_lobby_solo", "mode_hint_solo"},
    {"AgilityMode", "mode_card_agility", "mode_agility", "name_lobby_agility", "mode_hint_agility"},
    {"SkillMode", "mode_card_skill", "mode_skill", "name_lobby_skill", "mode_hint_skill"},
};

ui::Builder BuildModeCard(ui::Builder row, const ModeCard& mode, float swaySeconds) {
  const auto card = widgets::Tappable(row.Image(mode.name, mode.card, ui::Sized(268, 388)));
  card.Image("Picture", mode.picture, ui::At(ui::kCentre, Vec2(240), {0, 56}));
  // The swing goes from -2.5 to 2.5 and back within swaySeconds. Its first and last values are
  // equal, so the loop has no jump.
  const Curve sway{{0, -2.5f}, {swaySeconds / 2, 2.5f}, {swaySeconds, -2.5f}};
  // The track finds its target by the name "Picture", so the child above must keep that name. The
  // plate is no part of the track and stays still.
  card.Add<Animator>().AddState("Sway", {.tracks = {animate::Rotation("Picture", sway)}, .loop = true});

  const auto plate = card.Child("Plate", ui::At(ui::kCentre, {214, 84}, {0, -116}));
  widgets::Text(plate, "Title", mode.titleKey, theme::kHeading.Sized(38).OneLine(), ui::Band(ui::kTop, 52));
  widgets::Text(plate, "Hint", mode.hintKey, theme::kCaption.Sized(19).OneLine(), ui::Band(ui::kBottom, 34));
  return card;
}

}  // namespace

ui::Builder BuildModeSelectPopup(ui::Builder room) {
  const auto root = room.Child("GameModeSelectPopup");
  auto& popup = root.Add<UIGameModeSelectPopup>();

  const auto modes = root.Row("MainModeSelect", {.spacing = 28}, ui::Fill({0, 16, 0, 0})).With<widgets::PopIn>();
  popup.m_GameMainModeSelectTR = modes;
  // Each picture sways at its own pace, so that they do not move as one.
  float swaySeconds = 2.6f;
  for (const ModeCard& mode : kModes) {
    // The step is added before the value is passed on, so the three cards sway in 3.05, 3.5 and
    // 3.95 seconds.
    popup.m_MainModeSelectBtn.push_back(BuildModeCard(modes, mode, swaySeconds += 0.45f));
  }

  const auto carousel = BuildMapCarousel(root).Hidden();
  // As a child of the carousel, this button is hidden along with it while the mode cards show.
  popup.m_MapInfoButton = widgets::IconButton(carousel, "MapInfoButton", "icon_info", theme::kInfo,
                                              ui::At(ui::kTopRight, {68, 72}, {-64, -theme::kSmallGap}));

  // Both side buttons hang from the root, so switching between cards and maps leaves them in
  // place.
  popup.m_AttendanceBtn =
      widgets::MenuTile(root, "AttendanceButton", "menu_daily", "ui_menu_daily", SideButtonPlace(ui::kLeft, 0));
  popup.m_RewardAdBtn =
      widgets::MenuTile(root, "RewardAdButton", "menu_rewards", "ui_menu_rewards", SideButtonPlace(ui::kLeft, 1));
  return root;
}

}  // namespace skewer
