/*
 * Builds the hidden personal result: scores and caught foods on the left, level, rank and rewards
 * on the right, buttons below. The helpers make one block each and either fill fields of
 * UIReslutPanel themselves or return a builder that is stored in one. Texts that depend on the
 * game are left empty, and stickers, food slots and confetti wait for the panel to show or play
 * them.
 */
#include "match/result/result_layout.h"

#include "match/result/caught_foods.h"
#include "match/result/result_effects.h"
#include "match/result/result_panel.h"
#include "match/result/result_widgets.h"
#include "platform/animator.h"
#include "platform/particles.h"
#include "platform/skeleton.h"
#include "services/sharing/share_button_layout.h"
#include "ui/common/number_count_ctrl.h"
#include "ui/common/punch.h"
#include "ui/common/widgets.h"

namespace skewer {
namespace {

constexpr float kScoreColumnWidth = 560;
// The slots start at 62 and step by 88, so the fifth covers 414 to 506 and still fits the column
// of 560.
constexpr int kSkewerSlots = 5;
// A match lists two rewards, grume points and gold; a single game lists gold or nothing.
constexpr int kRewardSlots = 2;

// A tilted label that is slapped on once the numbers have rolled, and then throbs.
ui::Builder Sticker(ui::Builder parent, std::string name, std::string_view textKey, const theme::ButtonStyle& style,
                    const ui::Place& place) {
  // The tilt and the hiding belong to this outer node, while the animation works on the inner
  // Face, so neither disturbs the other.
  const auto sticker = parent.Child(std::move(name), place).Rotated(-8).Hidden();
  const auto face = sticker.Image("Face", style.sprite);
  // Letters follow the height at the time of building: 44 gives about 18.5. A later change of size
  // does not reach them.
  const float letters = sticker.GetNode().Size().y * 0.42f;
  widgets::Text(face, "Label", textKey, theme::Outlined(letters).OneLine(), ui::Fill({10, 2, 10, 9}));

  auto& animator = sticker.Add<Animator>();
  // Invisible until half a second has passed, then it shrinks from 2.6 to slightly under full size
  // and settles at 1.
  animator.AddState("Slap", {.tracks = {animate::Scale("Face", {{0.5f, 2.6f}, {0.66f, 0.92f}, {0.76f, 1}}),
                                        animate::Opacity("Face", {{0.5f, 0}, {0.6f, 1}})}});
  // Begins and ends at scale 1, where Slap leaves off, so neither the change of state nor the loop
  // jumps.
  animator.AddState("Throb", {.tracks = {animate::Scale("Face", {{0, 1}, {0.45f, 1.08f}, {0.9f, 1}})}, .loop = true});
  animator.AddTransition({.from = "Slap", .to = "Throb", .atEnd = true});
  return sticker;
}

// The caption, the number and the accessory's bonus, one above the other on a card.
ui::Builder BuildNumber(ui::Builder parent, std::string name, std::string_view textKey, const ui::TextStyle& digits,
                        const ui::Place& place) {
  const auto card = parent.Image(std::move(name), "well_paper", place).With<UIResultNumber>();
  widgets::Text(card, "Title", textKey, theme::kBody.Sized(22).Left().OneLine(),
                ui::At(ui::kTopLeft, {130, 30}, {18, -8}));
  card.Label("Number", "", digits.OneLine(), ui::Fill({18, 26, 18, 30})).With<UINumberCountCtrl>();
  widgets::Text(card, "BonusTitle", "result_charm_bonus", theme::kFinePrint.Right().OneLine(),
                ui::At(ui::kBottomRight, {180, 24}, {-72, 8}));
  // Covers 12 to 66 from the right edge; the title beside it ends at 72, which leaves 6 between
  // the two.
  card.Label("BonusAmount", "", theme::kBody.Sized(18).Left().OneLine(), ui::At(ui::kBottomRight, {54, 24}, {-12, 8}));
  Sticker(card, "Best", "result_new_record", theme::kDanger, ui::At(ui::kTopRight, {140, 44}, {10, 13}));
  return card;
}

ui::Builder BuildCaughtFoods(ui::Builder parent, const ui::Place& place) {
  const auto root = parent.Child("CaughtFoods", place);
  auto& caught = root.Add<CaughtFoods>();
  caught.m_stick = root.Image("Stick", "", ui::Band(ui::kTop, 50, {0, 28, 0, 0}));
  for (int i = 0; i < kSkewerSlots; ++i) {
    // Each food is 92 wide but the step is 88, so neighbours overlap by 4 and look threaded on the
    // stick.
    const auto food = root.Image("Food", "", ui::At(ui::kTopLeft, Vec2(92), {62 + 88.0f * i, -6}));
    food.With<widgets::PopIn>().Hidden();
    // Image and count are stored as a pair, in order from left to right.
    caught.m_slots.push_back(
        {food, food.Label("Count", "", theme::kSmallLabel.OneLine(), ui::At(ui::kBottom, {84, 28}, {0, -16}))});
  }
  caught.m_emptyNote = widgets::Text(root, "NoCatch", "result_no_catch", theme::kCaption, ui::Band(ui::kBottom, 44));
  return root;
}

void BuildScoreColumn(ui::Builder column, UIReslutPanel& panel) {
  const auto score =
      BuildNumber(column, "ResultScore", "name_score", theme::kGiant.Colored(theme::kGold), ui::Height(168));
  // The score's card is taller than the other two, so its sticker grows from 140 by 44 to 190 by
  // 56.
  score["Best"].Put(ui::At(ui::kTopRight, {190, 56}, {14, 0}));
  // The letters were sized for the old height of 44, so the larger sticker needs a style of its
  // own.
  score["Best/Face/Label"].Get<ui::Label>().style = theme::kLabel.OneLine();
  panel.m_ScoreNumber = score;
  panel.m_bestScoreText = score.Label("BestScore", "", theme::kCaption.Sized(18).Left().OneLine(),
                                      ui::At(ui::kBottomLeft, {290, 28}, {18, 7}));

  const auto row = column.Row("Details", {.spacing = theme::kGap}, ui::Height(120));
  panel.m_ComboNumber = BuildNumber(row, "ResultCombo", "name_combo", theme::kBanner.Sized(46), ui::Fill());
  panel.m_BonusNumber = BuildNumber(row, "ResultBonus", "result_match_bonus", theme::kBanner.Sized(46), ui::Fill());
  panel.m_caughtFoods = BuildCaughtFoods(column, ui::Height(120));
}

ui::Builder BuildLevel(ui::Builder parent, std::string name, std::string_view textKey, std::string_view bar,
                       std::string_view promotionKey) {
  const auto row = parent.Child(std::move(name), ui::Height(88));
  auto& level = row.Add<UIResultLevel>();
  level.m_IconImage = row.Image("Icon", "", ui::At(ui::kLeft, Vec2(76)));
  widgets::Text(row, "Title", textKey, theme::kCaption.Left().OneLine(), ui::Band(ui::kTop, 34, {88, 6, 150, 0}));

  // The right margin of 48 holds the gain: the plus sign covers 22 to 44 from the edge, and the
  // number follows it.
  const auto gauge = widgets::Gauge(row, "Gauge", bar, ui::Band(ui::kBottom, 36, {84, 0, 48, 10}));
  level.m_GaugeImage = gauge["Fill"];
  // Empty until ShowProgress sets the amount. If the level's table row is missing, it stays so.
  level.m_GaugeImage->fillAmount = 0;
  level.m_LevelText = gauge["Text"];
  const auto gain = theme::kLabel.Colored(theme::kGreen).OneLine();
  row.Label("Plus", "+", gain, ui::At(ui::kBottomRight, {22, 36}, {-22, 10}));
  level.m_AddtiveText = row.Label("Added", "", gain.Left(), ui::At(ui::kBottomRight, {26, 36}, {2, 10}));
  level.m_promotionMark =
      Sticker(row, "Promotion", promotionKey, theme::kSpecial, ui::At(ui::kTopRight, {156, 44}, {4, 6})).Rotated(-4);
  return row;
}

ui::Builder BuildRewards(ui::Builder parent) {
  const auto root = parent.Image("ResultReward", "well_paper", ui::Fill());
  widgets::Text(root, "Title", "result_rewards", theme::kBody.Sized(22).OneLine(),
                ui::Band(ui::kTop, 30, {0, 8, 0, 0}));
  const ui::Place room = ui::Fill({12, 40, 12, 10});
  const auto slots = root.Row("SlotList", {.spacing = theme::kGap}, room);
  for (int i = 0; i < kRewardSlots; ++i) {
    const auto card = slots.Child("RewardCard", ui::Sized(142, 164)).With<UIResultRewardCard>();
    const auto empty = card.Image("Empty", "item_back_Large");
    // The rays are 220 across and the card is 142 by 164, so the mask has to cut them to the
    // window.
    widgets::Sunburst(empty.Child("Window", ui::Fill({6, 6, 6, 12})).With<Mask>(), "Rays",
                      ui::At(ui::kCentre, Vec2(220), {0, 18}), theme::kWhite.WithAlpha(0.6f));
    const auto reward = card.Child("Reward").With<Punch>(1.3f);
    reward.Image("Icon", "", ui::At(ui::kTop, Vec2(88), {0, -16}));
    reward.Label("Amount", "", theme::kTitle.OneLine(), ui::Band(ui::kBottom, 44, {8, 0, 8, 14}));
  }
  // Takes the same room as the slot list, because it stands in for the slots when there is no
  // reward.
  root.Add<UIResultReward>().m_emptyNote = widgets::EmptyNote(root, "NoReward", "coinB", "result_no_reward").Put(room);
  return root;
}

void BuildButtons(ui::Builder root, UIReslutPanel& panel) {
  const auto row = root.Row("Buttons", {.spacing = theme::kGap}, ui::Band(ui::kBottom, 84, {0, 0, 0, 22}));
  const ui::Place size = ui::Sized(300, 84);
  panel.m_ContinueBtn =
      widgets::PriceButton(row, "ContinueButton", "menu_rewards", "result_continue", theme::kInfo, size);
  panel.m_WatchRewardAdBtn =
      widgets::PriceButton(row, "DoubleButton", "menu_rewards", "result_double", theme::kHighlight, size);
  panel.m_CombackToLobbyBtn = widgets::Button(row, "LobbyButton", "result_to_lobby", theme::kConfirm, size);
  BuildShareButton(row, ShareButtonPlace::kResult, ui::Sized(80, 84));
  // Delays the row as a whole. The panel can still hide single buttons in it without touching the
  // delay.
  RevealLate(row);
}

}  // namespace

ui::Builder BuildResultPanel(ui::Builder canvas) {
  const auto popup = widgets::Popup(canvas, "PersonalResultPanel", "result_title", {1000, 540});
  // Raised by 32 from the centre, away from the button row, which takes the lowest 106 of the
  // screen.
  popup.panel.Put(ui::At(ui::kCentre, {1000, 540}, {0, 32}));
  auto& panel = popup.root.Hidden().Add<UIReslutPanel>();

  BuildScoreColumn(popup.body.Column("Scores", {.spacing = theme::kGap}, ui::Band(ui::kLeft, kScoreColumnWidth)),
                   panel);
  // Starts 32 to the right of the score column, at 592, and takes the remaining width.
  const auto gains = popup.body.Column("Gains", {.spacing = theme::kGap}, ui::Fill({kScoreColumnWidth + 32, 2, 0, 4}));
  panel.m_ResultLevel = BuildLevel(gains, "ResultLevel", "name_level", "bar_green", "result_level_up");
  panel.m_ResultRank = BuildLevel(gains, "ResultRank", "name_rank", "bar_blue", "result_rank_up");
  panel.m_UIResultReward = BuildRewards(gains);

  auto& food =
      popup.panel.Child("ThrowRigel", ui::At(ui::kTopLeft, Vec2(0), {8, -4})).Rotated(10).Add<Skeleton>("food");
  // Plays once. The panel listens for its end and then switches to the looping idle animation.
  food.SetAnimation(0, "drop", false);
  panel.m_DropRigel = food;

  BuildButtons(popup.root, panel);
  // Not set to play on enable, unlike the one under the win title: ShowNumbers plays it for a new
  // record.
  panel.m_confetti = BuildConfetti(popup.root, ui::At(ui::kTop, Vec2(0), {0, 30}), 1280);
  return popup.root;
}

}  // namespace skewer
