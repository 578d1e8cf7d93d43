/*
 * Builds the versus screen's nodes in code and connects them to the fields of its components. Both
 * cards come from the same functions: a Side supplies the name, colours and a direction of -1 or 1
 * that mirrors positions, movement and facing. Many child names are also the paths by which
 * UIMatchLobbyPlayerCard::InitCard finds its parts, so a change to one has to be made in both
 * places.
 */
#include "match/versus/versus_layout.h"

#include "match/versus/match_lobby_player_card.h"
#include "match/versus/matching_lobby_panel.h"
#include "platform/animator.h"
#include "platform/skeleton.h"
#include "player/records/user_info_data.h"
#include "ui/common/goods/fly_goods_panel.h"
#include "ui/common/goods/goods_layout.h"
#include "ui/common/number_count_ctrl.h"
#include "ui/common/punch.h"
#include "ui/common/scale_animations.h"
#include "ui/common/widgets.h"

namespace skewer {
namespace {

// The distance of a resting card from the centre, so the cards end at -390 and 390.
constexpr float kCardX = 390;
// Where the slide begins: the inner edge of a card 380 wide is then still 710 from the centre.
constexpr float kOffScreenX = 900;
// The line between the two sides leans by this many degrees.
constexpr float kLean = -10;

// Holds the plate by reference, so the style has to outlive the Side.
struct Side {
  const char* name;
  float direction;  // -1 for the left of the screen.
  Color color;
  const theme::ButtonStyle& plate;
};
constexpr Side kPlayer{"PlayerCard", -1, theme::kBlue, theme::kInfo};
constexpr Side kOpponent{"EnermyCard", 1, theme::kRed, theme::kDanger};

void BuildBackground(ui::Builder panel) {
  panel.Image("Background", "bg_market", ui::Fill(), theme::kDusk).With<ui::Blocker>();
  // The lean is set on the parent, so the halves and the line between them turn as one.
  auto halves = panel.Child("Halves").Rotated(kLean);
  for (const Side& side : {kPlayer, kOpponent}) {
    // Each half is 800 wide and centred 400 from the middle, so they cover -800 to 0 and 0 to 800
    // and meet at the line. With keepAspect off the sprite stretches to that size.
    halves
        .Image("Half", "white", ui::At(ui::kCentre, {800, 1000}, {side.direction * 400, 0}),
               side.color.WithAlpha(0.42f))
        .Get<ui::Image>()
        .keepAspect = false;
  }
  // The line of 10 on this edge of 22 leaves a border 6 wide on either side.
  halves.Image("Edge", "white", ui::Sized(22, 1000), theme::kInk).Get<ui::Image>().keepAspect = false;
  halves.Image("Line", "white", ui::Sized(10, 1000), theme::kCream).Get<ui::Image>().keepAspect = false;
}

void BuildCharacter(ui::Builder card, const Side& side) {
  auto icon = card.Child("Icon", ui::At(ui::kCentre, {300, 300}, {0, 70}));
  auto frames = icon.Child("BackFrames");
  frames.Image("BackFrame1", "glow", ui::Sized(520, 520), theme::kCream.WithAlpha(0.5f));
  // This is the frame that the card turns each frame, by its path below Icon.
  frames.Image("BackFrame2", "rays", ui::Sized(500, 500), theme::kCream.WithAlpha(0.6f));
  auto character = icon.Child("Character", ui::Sized(0, 0));
  // The horizontal scale is 1.6 for the player and -1.6 for the opponent, so the two characters
  // are mirror images.
  character.GetNode().SetScale({-side.direction * 1.6f, 1.6f});
  character.Add<Skeleton>("dancer");
}

void BuildSkills(ui::Builder card) {
  auto list = card.Child("SkillPanel", ui::At(ui::kCentre, {320, 92}, {0, -222})).Row("List", {.spacing = theme::kGap});
  for (int i = 0; i < UserInfoData::kSkillSlotCount; ++i) {
    // The icon sits in a slot node of its own, because ShowSkills hides the icon's parent where
    // there is no skill.
    list.Child("Skill", ui::Sized(88, 88)).Image("SkillIcon", "");
  }
}

void BuildCard(ui::Builder panel, const Side& side) {
  auto root = panel.Child(side.name, ui::At(ui::kCentre, {380, 520}, {side.direction * kCardX, 0}));
  auto& card = root.Add<UIMatchLobbyPlayerCard>();
  card.idleList = {"idle", "dance02", "dance03"};
  // The player's card goes from -900 to -366, which is 24 past its place, and settles at -390; the
  // opponent's does the same from the right. An animator starts in the first state added to it, so
  // no call to Play is needed.
  root.Add<Animator>().AddState("SlideIn", {.tracks = {animate::X("", {{0, side.direction * kOffScreenX},
                                                                       {0.22f, side.direction * (kCardX - 24)},
                                                                       {0.34f, side.direction * kCardX}})}});

  BuildCharacter(root, side);
  root.Image("Emoji", "", ui::At(ui::kCentre, {96, 96}, {side.direction * 150, 215})).With<UILoopScaleCtrl>();
  auto plate = root.Image("NamePlate", side.plate.sprite, ui::At(ui::kCentre, {360, 76}, {0, -124}));
  // The "?" stays until SetUp receives a record with a name.
  card.m_NickNameText = plate.Label("NickName", "?", theme::kTitle.OneLine().Verbatim(), ui::Fill({18, 4, 18, 11}));
  card.m_GoodsFlyTR = plate;
  BuildSkills(root);
}

void BuildPot(ui::Builder root, UIMatchingLobbyPanel& panel) {
  auto pot = root.Image("Pot", "panel_cream", ui::At(ui::kTop, {300, 124}, {0, -theme::kMargin}));
  widgets::Text(pot, "Title", "ui_match_prize", theme::kCaption.OneLine(), ui::Band(ui::kTop, 30, {24, 14, 24, 0}));
  panel.m_CashierImage = pot.Image("Cashier", "coinB", ui::At(ui::kBottomLeft, {60, 60}, {26, 22}));
  // The left inset of 90 clears the coin, which ends at 26 + 60 = 86.
  auto amount =
      pot.Label("Amount", "0", theme::kTitle.Sized(44).Colored(theme::kGold).OneLine(), ui::Fill({90, 42, 24, 22}));
  panel.m_UINumberCountCtrl = amount.Add<UINumberCountCtrl>();
  // An empty counter shows no more than "0" at first, and so keeps its roll for when the fees have arrived.
  panel.m_UINumberCountCtrl->m_CountNumber.clear();
}

void BuildCountdown(ui::Builder root, UIMatchingLobbyPanel& panel) {
  auto countdown = root.Image("Countdown", "panel_cream", ui::At(ui::kBottom, {240, 150}, {0, theme::kMargin}));
  widgets::Text(countdown, "Title", "ui_match_starts_in", theme::kCaption.OneLine(),
                ui::Band(ui::kTop, 30, {20, 14, 20, 0}));
  // Empty until the first second is shown. ShowSeconds plays the Punch on this label's node, so
  // the two belong together.
  panel.m_CountTimeText =
      countdown
          .Label("CountTime", "", theme::kGiant.Sized(68).Colored(theme::kGold).OneLine(), ui::Fill({20, 40, 20, 18}))
          .With<Punch>(1.3f);
}

}  // namespace

void BuildVersusScreen(ui::Builder canvas) {
  auto root = canvas.Child("UIMatchingLobbyPanel");
  // The component comes first so that the builders below can fill its fields; its OnStart uses
  // them, so all must be set by then.
  auto& panel = root.Add<UIMatchingLobbyPanel>();
  BuildBackground(root);
  // The player's card has to be built first, as the panel takes the first card it finds for the
  // local player.
  BuildCard(root, kPlayer);
  BuildCard(root, kOpponent);
  root.Image("Versus", "versus", ui::At(ui::kCentre, {286, 264}, {0, 14})).With<widgets::PopIn>();
  BuildPot(root, panel);
  BuildCountdown(root, panel);
  panel.m_UIFlyGoodsPanel = BuildFlyGoodsPanel(root);
}

}  // namespace skewer
