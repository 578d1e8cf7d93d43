/*
 * Plays single widgets through time and compares what they show after a given number of frames or
 * seconds. Each test builds one widget on an empty canvas, starts it, lets the driver run and
 * reads its scale, text or place. Many of the checks interrupt a running animation, by hiding it,
 * starting it again or asking for another move.
 */
#include "platform/animator.h"
#include "platform/audio.h"
#include "support/managers_test.h"
#include "ui/common/dormant/reward_item_card.h"
#include "ui/common/number_count_ctrl.h"
#include "ui/common/scale_animations.h"
#include "ui/common/scroll_rect_controller.h"
#include "ui/common/widgets.h"

namespace skewer {
namespace {

using testing::ElementsAre;

using WidgetBehaviour = ManagersTest;

TEST_F(WidgetBehaviour, AButtonShrinksClicksAndRecoversInAPauseTooUnlessItIsNotInteractable) {
  Ref<ui::Button> button;
  BuildScreen([&](ui::Builder canvas) { button = widgets::Button(canvas, "Button", "name_ok"); });
  // The press and release animations have to run while the game's own time stands still.
  Game().SetPause(true);
  for (const bool interactable : {true, false}) {
    button->SetInteractable(interactable);
    Input::Post({.kind = InputEvent::Kind::PointerDown});
    driver.RunFrames(5);
    EXPECT_EQ(button->GetNode().Scale().x < 1, interactable);
    Input::Post({.kind = InputEvent::Kind::PointerUp});
    driver.RunFrames(30);
    EXPECT_EQ(button->GetNode().Scale(), Vec2(1));
    // Taking the sounds also empties the list, so the second round counts only its own.
    EXPECT_EQ(TakePlayedSounds().size(), interactable ? 1u : 0u);
  }
}

TEST_F(WidgetBehaviour, DigitsRollInFromTheRightAndAHiddenNumberIsWhole) {
  Ref<UINumberCountCtrl> number;
  BuildScreen([&](ui::Builder canvas) { number = canvas.Label("Number", "", {}).Add<UINumberCountCtrl>(); });
  const std::string& text = number->GetNode().Get<ui::Label>().text;
  number->SetCountAmount("1,02");
  std::vector<std::string> steps;
  // The text is read before each frame, so the first step is what SetCountAmount shows at once.
  for (int frame = 0; frame < 11; ++frame, driver.RunFrames()) steps.push_back(text);
  // Each digit shows itself, then counts up from 0 to itself again: the 2 takes four steps (2, 0,
  // 1, 2), the 0 takes two and the 1 takes three. The comma takes one. That makes ten steps, and
  // the eleventh shows that the number then stands still. Places not reached yet are blanks, which
  // keep the width.
  EXPECT_THAT(steps,
              ElementsAre("   2", "   0", "   1", "   2", "  02", "  02", " ,02", "1,02", "0,02", "1,02", "1,02"));

  number->SetCountAmount("987");
  number->GetNode().SetActive(false);
  EXPECT_EQ(text, "987");
}

TEST_F(WidgetBehaviour, ACurvePlaysOnceForEachShowingOrRequestOrEndlessly) {
  Ref<UIAnimationCurveScale> pop;
  BuildScreen([&](ui::Builder canvas) { pop = canvas.Child("Pop").Add<UIAnimationCurveScale>(); });
  int ends = 0;
  pop->OnAnimationEnd.Subscribe(scope, [&] { ++ends; });
  driver.Wait(3);
  EXPECT_EQ(ends, 1);

  pop->StartAnim();
  driver.Wait(0.35f);
  EXPECT_GT(pop->GetNode().Scale().x, 1.2f);
  // The second request cuts off the first at 0.35 seconds. The first never reports an end, so the
  // count goes from 1 to 2 and not to 3.
  pop->StartAnim();
  driver.Wait(3);
  EXPECT_EQ(ends, 2);

  pop->m_loop = true;
  // Hiding and showing starts the curve again, this time in a loop. In 3.4 seconds it ends three
  // times, which takes the count from 2 to 5.
  pop->GetNode().SetActive(false);
  pop->GetNode().SetActive(true);
  driver.Wait(3.4f);
  EXPECT_EQ(ends, 5);
  pop->GetNode().SetActive(false);
  EXPECT_EQ(pop->GetNode().Scale(), Vec2(1));
}

TEST_F(WidgetBehaviour, APulseEndsAtTheScaleItBeganWith) {
  Ref<UILoopScaleCtrl> pulse;
  BuildScreen([&](ui::Builder canvas) {
    pulse = canvas.Child("Pulse").Add<UILoopScaleCtrl>();
    pulse->GetNode().SetScale(2);
  });
  driver.Wait(2.25f);
  // The pulse multiplies the scale it found: 2.16 is 1.08 times 2.
  EXPECT_NEAR(pulse->GetNode().Scale().x, 2.16f, 0.01f);
  pulse->EndLoopScale();
  driver.Wait(0.5f);
  EXPECT_EQ(pulse->GetNode().Scale(), Vec2(2));
}

TEST_F(WidgetBehaviour, AListMovesAtOnceOrGlidesOneMoveAtATime) {
  Ref<ScrollRectController> mover;
  Ref<Node> content;
  BuildScreen([&](ui::Builder canvas) {
    content = widgets::ScrollColumn(canvas, "List", {});
    ui::Builder(*content).Child("Long", ui::Height(3000));
    mover = canvas.Add<ScrollRectController>();
    mover->m_scrollRect = canvas;
  });
  const float top = content->LocalPosition().y;
  mover->Move({0, 100}, 0);
  EXPECT_FLOAT_EQ(content->LocalPosition().y - top, 100);
  mover->Move({0, 200}, 1);
  // Half of the second has passed, and the list is half of the way from 100 to 300.
  driver.Wait(0.5f);
  EXPECT_NEAR(content->LocalPosition().y - top, 200, 5);
  // This move comes while the other still glides and is dropped, so the list stops at 100 + 200 =
  // 300.
  mover->Move({0, 900}, 1);
  driver.Wait(2);
  EXPECT_FLOAT_EQ(content->LocalPosition().y - top, 300);
}

TEST_F(WidgetBehaviour, RewardCardsSlideIntoTheirSlotExceptTheIconCardAndOneWithoutSpeed) {
  Ref<Node> slot;
  std::vector<Ref<UIRewardItemCard>> cards;
  BuildScreen([&](ui::Builder canvas) {
    slot = canvas.Child("Slot", ui::At(ui::kTopRight, Vec2(100)));
    cards = {canvas.Child("Custom").Add<UIRewardItemCard_Custom>(), canvas.Child("Emoji").Add<UIRewardItemCard_Emoji>(),
             canvas.Child("Goods").Add<UIRewardItemCard_Goods>(), canvas.Child("Icon").Add<UIRewardItemCard_Icon>()};
  });
  Scenes::Find<UIRewardItemCard_Emoji>()->Setup();
  int effects = 0;
  cards[0]->m_startEffectFunc = {scope, [&] { ++effects; }};
  cards[0]->m_animator = cards[0]->GetNode().Add<Animator>();
  for (const auto& card : cards) {
    card->m_parentTR = slot;
    // The goods card alone gets no speed. It must stay out of the slot, as the icon card does in
    // spite of its speed.
    card->m_moveSpeed = card == cards[2] ? 0 : 20;
    card->StartEffectAnim();
    card->StartMove();
  }
  driver.Wait(2);
  EXPECT_EQ(effects, 1);
  EXPECT_FALSE(cards[0]->m_animator->IsEnabled());
  EXPECT_THAT(slot->Children(), ElementsAre(&cards[0]->GetNode(), &cards[1]->GetNode()));
  EXPECT_EQ(cards[0]->GetNode().WorldPosition(), slot->WorldPosition());
  EXPECT_EQ(cards[0]->GetNode().Scale(), Vec2(1));
  EXPECT_EQ(cards[2]->GetNode().Scale(), Vec2(0.7f));
  EXPECT_EQ(cards[3]->GetNode().WorldPosition(), Vec2(0));
}

}  // namespace
}  // namespace skewer
