/*
 * Builds the hidden screen that announces a match's winner: a tinted backdrop with rays, two
 * player cards, three titles, the standing and a confirm button. BuildMatchResultPanel creates the
 * nodes and hands them to UIMatchResultPanel through its public fields, along with the colours of
 * each outcome. Nothing is decided here: all three titles are made, and the panel later shows the
 * one that fits.
 */
#include "match/result/match_result_panel.h"
#include "match/result/result_effects.h"
#include "match/result/result_layout.h"
#include "match/result/result_player_card.h"
#include "platform/particles.h"
#include "platform/skeleton.h"
#include "ui/common/widgets.h"

namespace skewer {
namespace {

// Distance of each card from the centre. A 250 wide card at 400 reaches in to 275, clear of the
// 400 wide titles, which reach out to 200.
constexpr float kCardOffset = 400;
constexpr int kTargetFoods = 5;

// One height for the cards, the spotlight and the loser's place, so moving the spotlight across
// changes nothing but its x.
ui::Place Side(float x, Vec2 size) { return ui::At(ui::kCentre, size, {x, 10}); }

// Room for a match's details, which the card keeps hidden.
void BuildMatchDetails(ui::Builder card) {
  // Hangs under the card: 76 high and 80 below the bottom edge, which leaves a gap of 4.
  const auto details = card.Child("PlayerMatch", ui::At(ui::kBottom, {240, 76}, {0, -80}));
  details.Label("Title", "", theme::kSmallLabel, ui::Band(ui::kTop, 28));
  const auto agility = details.Child("Agilty", ui::Band(ui::kBottom, 48));
  agility.Label("Number", "", theme::kTitle);
  agility.Image("BestScore", "sign_crown", ui::At(ui::kRight, Vec2(40)));
  const auto skill = details.Child("Skill", ui::Band(ui::kBottom, 48));
  skill.Image("Status", "mission_success", ui::At(ui::kRight, Vec2(40), {40, 0}));
  const auto foods = skill.Row("Foods");
  for (int i = 0; i < kTargetFoods; ++i) {
    const auto slot = foods.Child("Food", ui::Sized(48, 48)).With<UIResultMatchFoodSlot>();
    slot.Image("Icon", "");
    slot.Image("Sign", "");
  }
}

ui::Builder BuildPlayerCard(ui::Builder parent, std::string name, float x, const theme::ButtonStyle& team) {
  const auto card = parent.Child(std::move(name), Side(x, {250, 320}));
  // Applied to the winner's card only: 250 by 320 grows to 340 by about 435.
  card.Add<UIResultPlayerCard>().m_WinnerScale = Vec2(1.36f);
  card.Image("Face", "panel_cream");
  // The bottom inset of 92 keeps the stage above the name band, which covers 22 to 82 from the
  // card's bottom.
  card.Image("Stage", "well_paper", ui::Fill({18, 18, 18, 92}));
  const auto character = card.Child("Character", ui::At(ui::kCentre, Vec2(0), {0, 36}));
  character.GetNode().SetScale(1.1f);
  character.Add<Skeleton>("dancer").SetAnimation(0, "idle", true);
  card.Image("PlayerName", team.sprite, ui::Band(ui::kBottom, 60, {16, 0, 16, 22}))
      .Label("Text", "", theme::kLabel.Sized(24).OneLine().Verbatim(), ui::Fill({10, 2, 10, 9}));
  card.Image("PlayerEmoji", "", ui::At(ui::kTopRight, Vec2(84), {22, 30})).Rotated(-10);
  BuildMatchDetails(card);
  return card;
}

ui::Builder BuildTitle(ui::Builder parent, std::string name, std::string_view picture, std::string_view textKey,
                       Color color) {
  const auto title = parent.Child(std::move(name), ui::At(ui::kCentre, {400, 330}, {0, 110})).With<widgets::PopIn>();
  // Picture and label share the height of 330: 220 from the top and 104 from the bottom leave 6
  // between them.
  title.Image("Picture", picture, ui::At(ui::kTop, {300, 220}));
  widgets::Text(title, "Label", textKey, theme::kGiant.Sized(72).Colored(color).OneLine(), ui::Band(ui::kBottom, 104));
  return title;
}

}  // namespace

ui::Builder BuildMatchResultPanel(ui::Builder canvas) {
  const auto root = widgets::Backdrop(canvas, "MatchResultPanel").Hidden();
  auto& panel = root.Add<UIMatchResultPanel>();
  // The backdrop is the first tinted image itself, so an outcome's BG1 colour covers the whole
  // root.
  panel.m_Image_BG1 = root;
  panel.m_Image_BG2 = widgets::Sunburst(root, "Rays", ui::At(ui::kCentre, Vec2(1700), {0, 140}));
  panel.m_WinColor_BG1 = theme::kRed;
  panel.m_WinColor_BG2 = theme::kGold.WithAlpha(0.75f);
  panel.m_LoseColor_BG1 = theme::kBackdrop.WithAlpha(1);
  panel.m_LoseColor_BG2 = theme::kDusk.WithAlpha(0.5f);
  panel.m_DrawColor_BG1 = theme::kBlue;
  panel.m_DrawColor_BG2 = theme::kCream.WithAlpha(0.5f);

  // Starts on the player's side, so a win needs no move.
  panel.m_SpotlightTR = root.Image("Spotlight", "glow", Side(-kCardOffset, Vec2(900)), theme::kCream);
  // An empty node of no size. It only marks the position that the spotlight takes when the
  // opponent wins.
  panel.m_LoseTR = root.Child("LosePlace", Side(kCardOffset, Vec2(0)));
  panel.m_PlayerCard = BuildPlayerCard(root, "PlayerCard", -kCardOffset, theme::kInfo);
  panel.m_EnermyCard = BuildPlayerCard(root, "EnermyCard", kCardOffset, theme::kDanger);

  const auto win = BuildTitle(root, "Win", "result_win", "result_you_win", theme::kGold);
  // Plays as soon as the win title is activated, so the panel has no call of its own to start it.
  BuildConfetti(win, ui::At(ui::kTop, Vec2(0), {0, 120}), 1280).Get<ParticleSystem>().settings.playOnEnable = true;
  // The panel picks a title by its index here, so this order must stay that of the Title enum in
  // match_result_panel.cpp.
  panel.m_ResultTitles = {win, BuildTitle(root, "Lose", "result_lose", "result_you_lose", theme::kWhite),
                          BuildTitle(root, "Draw", "result_draw", "result_tie", theme::kWhite)};
  panel.m_standingText =
      root.Label("Standing", "", theme::kBanner.OneLine(), ui::At(ui::kCentre, {400, 70}, {0, -110}));
  // Between the score and the button, with room for two lines: it wraps wherever the text's size is rounded.
  panel.m_rivalLostNote = widgets::Text(root, "RivalLost", "result_rival_lost", theme::Outlined(24),
                                        ui::At(ui::kCentre, {460, 80}, {0, -188}))
                              .Hidden();
  // Covers -142 to -178, which overlaps the forfeit note at -148 to -228. The panel therefore
  // shows one of them at most.
  panel.m_standingNote = widgets::Text(root, "StandingNote", "result_tenth_catch_counts_twice",
                                       theme::Outlined(24).OneLine(), ui::At(ui::kCentre, {460, 36}, {0, -160}));

  const auto confirm =
      widgets::Button(root, "MatchConfirmButton", "name_ok", theme::kConfirm, ui::At(ui::kBottom, {300, 84}, {0, 44}));
  panel.m_ComfirmBtn = confirm;
  // The animator goes on the button's parent, which is the root, so the delay runs when the panel
  // is shown.
  RevealLate(confirm);
  return root;
}

}  // namespace skewer
