/*
 * Builds result widgets from bare nodes and checks what they show as time passes. The helpers at
 * the top make a caption with a row of digit pictures, attach a widget to it and read the pictures
 * back as text, so that a test can compare them with a string such as 1,204. A typical test builds
 * the screen, fills in the widget's public fields, calls its Init method, then shows it and lets
 * the driver advance the time. The last test hangs its widget under a running in-game scene
 * instead, because the total it sets lives in the stage there.
 */
#include "gameplay/field/stage.h"
#include "gameplay/hud/picture_names.h"
#include "gameplay/in_game_manager.h"
#include "gameplay/score/score_and_combo_manager.h"
#include "match/dormant/drawing_ui.h"
#include "match/dormant/solo_result_widgets.h"
#include "match/result/result_player_card.h"
#include "platform/skeleton.h"
#include "support/game_test.h"
#include "support/managers_test.h"
#include "ui/common/per_language.h"
#include "ui/common/widgets.h"

namespace skewer {
namespace {

// ShownDigits depends on this order: a digit's position is its value, and the comma comes last, at
// index 10.
std::vector<const Sprite*> DigitSprites() {
  auto sprites = NumberedSprites("digit_{}", 0, 9);
  sprites.push_back(Sprites::Get("digit_comma"));
  return sprites;
}

// A caption and a row "Parent" of that many digit pictures.
ui::Builder BuildDigits(ui::Builder canvas, int slots) {
  const auto root = canvas.Child("Digits");
  root.Label("Caption", "", theme::kTitle.Colored(theme::kWhite.WithAlpha(0.5f))).With<LangaugeText>("name_rank");
  const auto row = root.Row("Parent");
  for (int i = 0; i < slots; ++i) row.Image("Digit", "", ui::Sized(50, 88));
  return root;
}

// Works for a widget type with the fields m_Numbersprites and m_BestImage, and sets both before
// the caller runs its Init method. The crown becomes a sibling of the row, outside "Parent", so
// ShownDigits does not take it for a digit.
template <typename Widget>
Widget& AddNumber(ui::Builder root) {
  auto& widget = root.Add<Widget>();
  widget.m_Numbersprites = DigitSprites();
  widget.m_BestImage = root.Image("Best", "sign_crown");
  return widget;
}

std::string ShownDigits(const Component& widget) {
  const auto sprites = DigitSprites();
  std::string text;
  for (const auto& image : widget.GetNode().Child("Parent").FindAllBelow<ui::Image>()) {
    // The distance from the start of the list picks the character: index 3 gives 3 and index 10
    // the comma. For a sprite that is not in the list, find returns the end, index 11, which reads
    // as a question mark and fails the comparison.
    text += "0123456789,?"[std::ranges::find(sprites, image->sprite) - sprites.begin()];
  }
  return text;
}

using OlderResult = ManagersTest;

// Nine slots hold seven digits and two commas, so 12,345,678 does not fit and shows as 9,999,999.
// The longest number comes first, so the shorter ones after it must leave none of its digits
// behind. Zero must still show one digit.
TEST_F(OlderResult, ARecordIsRightAlignedAndSaturates) {
  Ref<RecordResultUI> record;
  BuildScreen([&](ui::Builder canvas) { record = AddNumber<RecordResultUI>(BuildDigits(canvas, 9)); });
  record->InitResultComboUI();
  for (const auto& [value, shown] : {std::pair{12'345'678, "9,999,999"}, {0, "0"}, {1'204, "1,204"}}) {
    record->HideRecordUI();
    record->ShowRecord(value, value == 0);
    EXPECT_EQ(ShownDigits(*record), shown);
    EXPECT_EQ(driver.IsVisible("Best"), value == 0);
  }
}

TEST_F(OlderResult, ACaughtFoodGetsItsSignBehindItsIcon) {
  BuildScreen([](ui::Builder canvas) {
    const auto slot = canvas.Child("Food").With<UIResultMatchFoodSlot>();
    slot.Image("Icon", "");
    slot.Image("Sign", "");
  });
  const auto slot = Scenes::Find<UIResultMatchFoodSlot>();
  slot->SetIcon("icon_food_apple");
  slot->SetClear();
  // The children are read by position: 0 was built as Icon and 1 as Sign. After SetClear the
  // sign's picture must be at 0 and the food's at 1.
  EXPECT_EQ(slot->GetNode().Child(0).Get<ui::Image>().sprite, Sprites::Get("mission_success"));
  EXPECT_EQ(slot->GetNode().Child(1).Get<ui::Image>().sprite, Sprites::Get("icon_food_apple"));
}

TEST_F(OlderResult, TheRankFadesInUpToItsCaptionsOwnAlpha) {
  Ref<RankResultUI> rank;
  BuildScreen([&](ui::Builder canvas) { rank = BuildDigits(canvas, 4).Add<RankResultUI>(); });
  rank->m_NumSprite = DigitSprites();
  // The tree holds no other pictures, so this list is exactly the four digit slots.
  rank->m_NumImages = rank->GetNode().FindAllBelow<ui::Image>();
  rank->RankUIInit();
  rank->SetLanguage(RUSSIA);
  rank->ShowRankUI({4, 2});
  const ui::Label& caption = *rank->GetNode().FindBelow<ui::Label>();

  driver.Wait(0.25f);
  // About 0.25 after a quarter of a second means the alpha rises by about 1 per second, and the
  // next second carries it past its end. The digits must stop at 1, but the caption at the 0.5
  // that BuildDigits gave it.
  EXPECT_NEAR(rank->m_NumImages.back()->color.a, 0.25f, 0.05f);
  driver.Wait(1);
  EXPECT_EQ(ShownDigits(*rank), "42");
  EXPECT_EQ(rank->m_NumImages.back()->color.a, 1);
  EXPECT_EQ(caption.style.color.a, 0.5f);
  EXPECT_EQ(caption.text, "Ранг");
}

TEST_F(OlderResult, TheCharacterDropsAndThenIdles) {
  Ref<EffectResultUI> effect;
  BuildScreen([&](ui::Builder canvas) {
    const auto root = BuildDigits(canvas, 1);
    effect = root.Add<EffectResultUI>();
    effect->m_EffectSpin = root.Child("Food").Add<Skeleton>("food");
  });
  effect->m_strDropAniClip = "drop";
  effect->m_strIdleAniClip = "idle";
  effect->InitEffectResultUI();
  effect->HideEffectResultUI();
  driver.Wait(3);

  // Three seconds have gone by while the widget was hidden. The drop must be the current clip
  // directly after showing, before a frame runs, and must give way to the idle clip within three
  // more seconds.
  effect->ShowEffectResultUI();
  EXPECT_EQ(effect->m_EffectSpin->CurrentAnimation(), "drop");
  driver.Wait(3);
  EXPECT_EQ(effect->m_EffectSpin->CurrentAnimation(), "idle");
}

TEST_F(OlderResult, TheDrawFlashesToItsPrizeAndTheSecondChanceIsNeverWorse) {
  Ref<DrawingUI> drawing;
  BuildScreen([&](ui::Builder canvas) {
    const auto root = canvas.Child("Drawing");
    drawing = root.Add<DrawingUI>();
    root.Child("Motion").With<ui::Button>().Image("Click", "tap_hand_1", ui::Sized(104, 120));
    const auto prize = root.Child("Prize");
    for (const char* name : {"Rays1", "Rays2"}) prize.Image(name, "rays");
    for (const char* name : {"PlayButton", "ReReward"}) widgets::Button(prize, name, "name_ok");
    prize.Child("Title");
    prize.Child("Item").Image("Effect", "glow");
    root.Image("WhiteOut", "white");
  });
  drawing->BG2RotationSpeed = 10;
  drawing->DrawingInit();
  drawing->ShowMotion();
  driver.Wait(0.5f);
  EXPECT_NEAR(Scenes::FindNode("Click")->Get<ui::Image>().color.a, 0.6f, 0.03f);
  driver.Tap("Motion");
  EXPECT_FALSE(driver.IsVisible("Motion"));

  drawing->ShowReword();
  driver.Wait(1.25f);
  EXPECT_NEAR(Scenes::FindNode("WhiteOut")->Get<ui::Image>().color.a, 0.8f, 0.03f);
  driver.Wait(0.5f);
  EXPECT_FALSE(driver.IsVisible("WhiteOut"));
  EXPECT_TRUE(driver.IsVisible("ReReward"));
  // 1.25 + 0.5 = 1.75 seconds have passed since ShowReword, so at a speed of 10 the rays have
  // turned by 17.5, in the negative direction. The tolerance of 0.5 allows for 0.05 seconds of
  // frame timing.
  EXPECT_NEAR(Scenes::FindNode("Rays2")->Rotation(), -17.5f, 0.5f);

  drawing->m_iFirstDrawingPercentMax = drawing->m_iSecondDrawingPercentMax = 70;
  // The result is random, so a hundred pairs are drawn. m_bWasShownFirstAds picks the range: below
  // 70 while it is false, 70 to 100 once it is true. With both limits at 70 the ranges meet
  // without overlapping, so a second draw cannot be lower than a first.
  for (int i = 0; i < 100; ++i) {
    drawing->m_bWasShownFirstAds = false;
    ASSERT_LT(drawing->GetPercent(), 70);
    drawing->m_bWasShownFirstAds = true;
    const int second = drawing->GetPercent();
    ASSERT_TRUE(second >= 70 && second <= 100) << second;
  }
}

using OlderResultInAGame = GameTest;

TEST_F(OlderResultInAGame, TheScoreIsTheFieldsTotal) {
  options.local = true;
  StartAtTitle();
  Scenes::Load(kInGameSceneName);
  Drive().RunFrames(2);
  InGameManager& game = *InGameManager::Instance();
  game.LocalStage().ScoreCenter().m_iCurrentTotalScore = 5'500;

  const auto root = BuildDigits(ui::Builder(game.GetNode()).Canvas("Older"), 9);
  const auto plus = root.Child("PlusScore");
  plus.Child("Icon");
  plus.Label("Percent", "", theme::kLabel);
  auto& score = AddNumber<ResultScoreUI>(root);
  score.InitResultScoreUI();
  Drive().RunFrames();

  score.ShowRecord(5'000, 10, true);
  EXPECT_EQ(ShownDigits(score), "5,500");
  EXPECT_TRUE(Drive().Shows("+10%"));
  // With 0 percent the label left by the call before must go, not stay on the screen.
  score.ShowRecord(5'000, 0, true);
  EXPECT_FALSE(Drive().Shows("+10%"));
}

}  // namespace
}  // namespace skewer
