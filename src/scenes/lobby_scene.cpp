/*
 * Assembles the lobby from parts that other layouts build, and hands the panel and popup
 * components the references they need to one another. Much of the order here is meaning rather
 * than taste: children built later cover earlier ones, and the backgrounds and main popups have to
 * follow the order of an enum. The main canvas holds backgrounds, main popups, bars, sub popups
 * and matchmaking, in that order; effects get a canvas of their own.
 */
#include "scenes/lobby_scene.h"

#include "framework/game_manager.h"
#include "lobby/book/book_layout.h"
#include "lobby/emoji/emoji_layout.h"
#include "lobby/frame/bars_layout.h"
#include "lobby/frame/lobby_background.h"
#include "lobby/frame/lobby_effect_canvas.h"
#include "lobby/frame/lobby_panel.h"
#include "lobby/inventory/inventory_layout.h"
#include "lobby/main_popups/mission_main_layout.h"
#include "lobby/main_popups/mission_main_popup.h"
#include "lobby/main_popups/ranking_main_layout.h"
#include "lobby/main_popups/store_main_layout.h"
#include "lobby/main_popups/store_main_popup.h"
#include "lobby/profile/profile_layout.h"
#include "lobby/profile/user_info_popup.h"
#include "lobby/settings/open_tool_tip.h"
#include "lobby/settings/settings_layout.h"
#include "lobby/skills/skill_layout.h"
#include "lobby/tutorial/tutorial_layout.h"
#include "lobby/upgrade/upgrade_layout.h"
#include "match/maps/map_layout.h"
#include "match/matchmaking/lobby_network.h"
#include "match/matchmaking/matchmaking_layout.h"
#include "match/mode_select/mode_select_layout.h"
#include "match/mode_select/mode_select_popup.h"
#include "player/user_manager.h"
#include "store/ad_ladder/ad_ladder_layout.h"
#include "store/attendance/attendance_layout.h"
#include "store/box/box_open_layout.h"
#include "store/inbox/inbox_layout.h"
#include "store/packages/package_layout.h"
#include "ui/common/goods/goods_layout.h"
#include "ui/common/language_popup/language_layout.h"
#include "ui/common/notification/notification_layout.h"
#include "ui/common/widgets.h"

namespace skewer {
namespace {

// In the order of GAME_MODE.
ui::Builder BuildBackgrounds(ui::Builder panel) {
  const auto backgrounds = panel.Child("Backgrounds");
  for (const char* picture : {"bg_market", "bg_lobby_agility", "bg_lobby_skill"}) {
    // The position in this list is the game mode's number, so a new mode needs its picture at the
    // matching place. Each light is a child of its picture and so belongs to that background
    // alone.
    const auto light = backgrounds.Image(picture, picture).Image("Light", "glow", ui::At(ui::kCentre, Vec2(1100)));
    light.Get<ui::Image>().round = true;
    auto& pulse = light.Add<UILobbyBackground>();
    pulse.m_CurColor = theme::kGold;
    pulse.m_fAlphaMin = 0.06f;
    pulse.m_fAlphaMax = 0.2f;
    pulse.m_fAlphaTimeLength = 2.5f;
  }
  // The parent goes back, not a picture, so that the lobby panel can reach all three as its
  // children.
  return backgrounds;
}

// In the order of LobbyMainButton.
void BuildMainPopups(ui::Builder panel) {
  const auto container = panel.Child("UILobbyMainPopUp");
  auto& main = container.Add<UILobbyMainPopUp>();
  // Built before the room, so that it lies behind the popups and dims only what is below them.
  main.m_shade = container.Image("Shade", "white", ui::Fill(), theme::kBackdrop.WithAlpha(0.5f));
  // The insets keep the popups clear of the top and bottom bars.
  const auto room = container.Child("Room", ui::Fill({0, theme::kTopBarHeight, 0, theme::kBottomBarHeight}));

  main.StorePopup = BuildStoreMainPopup(room);
  // The inventory, like the ranking below, is not stored in a field of main; its place among the
  // room's children still counts.
  BuildInvenPopup(room);

  const auto play = BuildModeSelectPopup(room);
  main.GameModeSelectPopup = play;

  // This button and the package button go under the play popup, not into the room, where they
  // would shift the places of mission and ranking in the button order.
  BuildMailButton(play, SideButtonPlace(ui::kRight, 0));

  BuildPackageButton(play, SideButtonPlace(ui::kRight, 1));

  main.MissionPopup = BuildMissionMainPopup(room);
  BuildRankingMainPopup(room);
}

// Each covers those before it.
void BuildSubPopups(ui::Builder popups) {
  BuildMapInfoPopup(popups);

  BuildRewardAdPopup(popups);
  BuildAttendancePopup(popups);
  BuildEventMailCouponPopup(popups);

  BuildBookPopup(popups);
  // The reference is kept because the tooltip is built only afterwards: it has to cover the
  // profile popup and also be known to it.
  auto& profile = BuildUserInfoPopup(popups).Get<UserInfoPopup>();
  profile.m_OpenToolTip = BuildToolTip(popups);
  BuildIconPopup(popups);
  BuildNicknamePopup(popups);
  BuildOptionPopup(popups);
  BuildLanguagePopup(popups);

  BuildEmojiPopup(popups);
  BuildSkillInfoPopup(popups);
  BuildUpgradePopup(popups);

  // Notifications and the opening of boxes come last, so that they cover whichever other sub popup
  // is open.
  BuildNotificationPopup(popups);
  BuildBoxOpenPopup(popups);
}

}  // namespace

void BuildLobbyScene(Node& root) {
  // Most of its popups stay shut.
  Sprites::MakeSmallPicturesWhenDrawn();
  const auto panel = ui::Builder(root).Canvas("Main Canvas").Child("UILobbyPanel");
  auto& lobby = panel.Add<UILobbyPanel>();
  lobby.m_backgroundTR = BuildBackgrounds(panel);
  panel.Child("UILobbyMiddle").With<UILobbyMiddle>();
  BuildMainPopups(panel);

  // The bars' node is made before the popups' node, so sub popups cover the bars, even though both
  // are filled later.
  const auto bars = panel.Child("Bars");
  const auto popups = panel.Child("UILobbySubPopUp");
  // The top bar needs the UILobbySubPopUp component, so that is added here, before any of the
  // popups below it exist.
  BuildTopBar(bars, popups.Add<UILobbySubPopUp>());
  BuildBottomMenu(bars);
  BuildSubPopups(popups);

  lobby.m_LobbyNetwork = BuildMatchmaking(panel);
  // Reads through the field set on the line above, so the two cannot change places.
  lobby.m_MatchPopup = lobby.m_LobbyNetwork->m_MatchPopup;

  BuildFlyGoodsPanel(ui::Builder(root).Canvas("Effect Canvas", theme::kEffectOrder).With<UILobbyEffectCanvas>());
  // A player who has been through it never sees it again, and its lessons hold large pictures.
  if (!Game().UserManager().m_UserInfoData.bComplateTutorial) BuildTutorial(root);
}

}  // namespace skewer
