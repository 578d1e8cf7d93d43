/*
 * Builds the tutorial's canvas with its pages hidden and wires the controls into TutorialCanvas.
 * Node names and building order are a contract with that class, which finds the pages below
 * "Panel/Steps" by index and parts of two of them by name or child index. Ordinary pages come from
 * BuildPage, which is handed a lesson as a function. The match page lays more nodes over such a
 * page, and the nickname page is put together separately.
 */
#include "lobby/tutorial/tutorial_layout.h"

#include "framework/sound/sound_manager.h"
#include "lobby/profile/profile_layout.h"
#include "lobby/tutorial/demo_stage.h"
#include "lobby/tutorial/lessons.h"
#include "lobby/tutorial/tutorial_canvas.h"
#include "ui/common/scale_animations.h"
#include "ui/common/widgets.h"

namespace skewer {
namespace {

// The nickname page is the last one, so its index plus one is the count: 7 + 1 = 8. BuildTutorial
// must add exactly that many pages.
constexpr int kPageCount = TutorialCanvas::kNicknameStep + 1;
const Vec2 kPanelSize{1060, 584};
constexpr float kPictureHeight = 384;

// These two hang in the middle of the screen, so that a page can lay more over its panel.
ui::Place PicturePlace() { return ui::At(ui::kCentre, {1004, kPictureHeight}, {0, 32}); }
// The picture reaches from 160 below the centre to 224 above it, and the caption from 244 to 168
// below, which leaves a gap of 8.
ui::Place CaptionPlace() { return ui::At(ui::kCentre, {980, 76}, {0, -206}); }

void BuildPageDots(ui::Builder panel, int current) {
  const auto dots = panel.Row("Dots", {.spacing = theme::kSmallGap}, ui::Band(ui::kBottom, 16, {0, 0, 0, 32}));
  for (int page = 0; page < kPageCount; ++page) {
    dots.Image("Dot", "circle", ui::Sized(14, 14), page == current ? theme::kRed : theme::kWood.WithAlpha(0.3f));
  }
}

// Returns the hidden root rather than the panel, so that a caller can hang further children beside
// the panel.
ui::Builder BuildPage(ui::Builder steps, std::string name, std::string_view titleKey, std::string_view captionKey,
                      void (*buildPicture)(ui::Builder)) {
  const auto page = widgets::Popup(steps, std::move(name), titleKey, kPanelSize);
  buildPicture(page.body.Child("Picture", ui::Height(kPictureHeight)));
  widgets::Text(page.body, "Caption", captionKey, theme::kHeading.Sized(28),
                ui::Band(ui::kBottom, 76, {12, 0, 12, 26}));
  // The page's place among its siblings picks the red dot, so pages must be built in the order in
  // which they are shown.
  BuildPageDots(page.panel, page.root.GetNode().SiblingIndex());
  return page.root.Hidden();
}

// The plates are 440 wide, so at -236 and 236 they span -456 to -16 and 16 to 456, inside the
// picture's 1004. The picture on a plate ends at 8 + 120 = 128, and the texts start at 136.
void BuildMatchMode(ui::Builder pieces, std::string name, float x, std::string_view picture, std::string_view titleKey,
                    std::string_view ruleKey) {
  const auto plate = pieces.Image(std::move(name), theme::kPlain.sprite, ui::At(ui::kBottom, {440, 140}, {x, 22}));
  plate.With<widgets::PopIn>().Image("Picture", picture, ui::At(ui::kLeft, Vec2(120), {8, 4}));
  widgets::Text(plate, "Title", titleKey, theme::kHeading.Left().OneLine(), ui::Band(ui::kTop, 40, {136, 14, 16, 0}));
  widgets::Text(plate, "Rule", ruleKey, theme::kCaption.Sized(22).Left(), ui::Fill({136, 52, 16, 20}));
}

void BuildMatchPage(ui::Builder steps) {
  const auto page = BuildPage(steps, "MatchPage", "ui_tutorial_match_title", "", lessons::BuildRivals);

  const auto pieces = page.Child("Matchs", PicturePlace());
  BuildMatchMode(pieces, "Agility", -236, "mode_agility", "name_lobby_agility", "ui_tutorial_match_agility");
  BuildMatchMode(pieces, "Skill", 236, "mode_skill", "name_lobby_skill", "ui_tutorial_match_skill");

  const auto bubbles = page.Child("BubbleTops", CaptionPlace());
  widgets::Text(bubbles, "Rules", "ui_tutorial_match", theme::kHeading.Sized(28)).With<widgets::PopIn>();
  // Hidden from the start, because StepMatchPage begins at bubble 0 and shows this one only when
  // it turns to bubble 1.
  widgets::Text(bubbles, "Prizes", "ui_tutorial_match_prizes", theme::kHeading.Sized(28))
      .With<widgets::PopIn>()
      .Hidden();

  // Must stay behind "Matchs" and "BubbleTops" in the root: StepMatchPage takes the prize by child
  // index 3, and a child added earlier would shift it. The outer node repeats the picture's frame,
  // so the loot hangs from the picture's top left corner.
  const auto prize = page.Child("Prize", PicturePlace()).Child("Loot", ui::At(ui::kTopLeft, {150, 190}, {20, -14}));
  widgets::Sunburst(prize.With<widgets::PopIn>(), "Rays", ui::Sized(190, 190));
  prize.Image("Medal", "medal_3", ui::At(ui::kTop, Vec2(104)));
  prize.Image("Gold", "coinB", ui::At(ui::kBottomLeft, Vec2(72), {0, 10}));
  prize.Image("Gems", "coinA", ui::At(ui::kBottomRight, Vec2(72), {0, 10}));
}

void BuildNicknamePage(ui::Builder steps, TutorialCanvas& tutorial) {
  const auto page = widgets::Popup(steps, "NicknamePage", "ui_tutorial_name_title", {720, 500});
  BuildDancer(page.panel, "LeftDancer", "egg", "dance02", {-190, 92}, 0.85f);
  BuildDancer(page.panel, "MiddleDancer", "tomato", "dance01", {0, 104});
  BuildDancer(page.panel, "RightDancer", "watermelon", "dance03", {190, 92}, 0.85f);
  BuildNicknameEntry(page.panel);
  // Both are looked up by the names that BuildNicknameEntry gives them, so this has to follow that
  // call.
  tutorial.m_NickNameInput = page.panel["InputField"];
  tutorial.m_OkBtn = page.panel["OkButton"];

  // Hangs from the root, not the panel, because StepNicknamePage looks for it among the page's own
  // children, at index 1.
  const auto refusal = widgets::Popup(page.root, "Refusal", "notificaition_popup_title", {600, 300});
  widgets::EmptyNote(refusal.body, "Note", "sign_warning", "notification_nickname_failed_already_use");
  refusal.root.Hidden();
  page.root.Hidden();
}

}  // namespace

void BuildTutorial(ui::Builder parent) {
  const auto canvas = parent.Canvas("TutorialCanvas", theme::kEffectOrder);
  auto& tutorial = canvas.Add<TutorialCanvas>();

  // Deeper than a popup's own shade, so that nothing of the lobby draws the eye.
  widgets::Backdrop(canvas, "Shade");
  // OnStart looks for this very path, "Panel/Steps".
  const auto steps = canvas.Child("Panel").Child("Steps");
  BuildPage(steps, "TimingPage", "ui_tutorial_timing_title", "ui_tutorial_timing", lessons::BuildTiming);
  BuildPage(steps, "FullStickPage", "ui_tutorial_full_title", "ui_tutorial_full", lessons::BuildFullStick);
  BuildPage(steps, "ClockPage", "ui_tutorial_clock_title", "ui_tutorial_clock", lessons::BuildClock);
  BuildPage(steps, "LettersPage", "ui_tutorial_letters_title", "ui_tutorial_letters", lessons::BuildLetters);
  BuildPage(steps, "BombPage", "ui_tutorial_bomb_title", "ui_tutorial_bomb", lessons::BuildBomb);
  // Sixth in the row, hence index 5, which is kMatchStep; the nickname page has to land on index 7
  // in the same way. Moving a page means changing those constants.
  BuildMatchPage(steps);
  BuildPage(steps, "UpgradePage", "ui_tutorial_upgrade_title", "ui_tutorial_upgrade", lessons::BuildUpgrades);
  BuildNicknamePage(steps, tutorial);

  // Added after the panel, so that it lies over the pages and catches taps anywhere on them.
  const auto catcher = canvas.Child("TutorialNext").With<ui::Button>();
  tutorial.m_TouchScreen = catcher;
  const auto hint =
      widgets::Text(catcher, "Hint", "ui_tutorial_next", theme::kLabel, ui::At(ui::kBottom, {600, 40}, {0, 10}));
  hint.Add<UIAnimationCurve>().m_loop = true;
  // Starts and ends at scale 1, so the loop has no visible jump.
  hint.Get<UIAnimationCurve>().m_animCurve = {{0, 1}, {0.5f, 1.06f}, {1, 1}};
  catcher.Get<ui::Button>().onClick.Subscribe(&tutorial, [] { PlayClick(); });
}

}  // namespace skewer
