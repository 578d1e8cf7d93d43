/*
 * Checks the Animator on a tiny tree, where a widget carries the animator and its tracks move or
 * show an icon below it. Events add letters to a string, so the string tells which events ran and
 * in what order. Time advances through the driver, and each position follows from the slide's ten
 * units a second.
 */
#include "platform/animator.h"

#include "support/engine_test.h"

namespace skewer {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AnimatorTest : public EngineTest {
 protected:
  Node& root = Build([](Node&) {});

  // Takes the icon's x from 0 to 10 in a second.
  static AnimationTrack Slide() { return animate::X("Icon", Curve::Linear({{0, 0}, {1, 10}})); }
  AnimationEvent Note(float time, char letter) {
    return {time, [this, letter] { notes += letter; }};
  }

  // Initialized in this order, since the icon hangs below the widget and the widget below the
  // root.
  Node& node = root.AddChild("Widget");
  Node& icon = node.AddChild("Icon");
  Animator& animator = node.Add<Animator>();
  std::string notes;
};

TEST_F(AnimatorTest, AStateRunsForwardsAndBackwardsAndThenLetsGo) {
  // The first state added plays without a call to Play. The icon is hidden until 0.25 seconds,
  // which lies between the first two waits.
  animator.AddState("Enter", {.tracks = {Slide(), animate::Active("Icon", {{0, false}, {0.25f, true}})},
                              .events = {Note(0, 'a'), Note(0.4f, 'b'), Note(1, 'c')},
                              .speedParameter = "TimeSpeed"});
  driver.Wait(0.2f);
  EXPECT_FALSE(icon.IsActive());
  driver.Wait(0.3f);
  EXPECT_TRUE(icon.IsActive());
  EXPECT_NEAR(icon.Position().x, 5, 0.01);
  driver.Wait(1);
  EXPECT_EQ(icon.Position().x, 10);
  // The state ended at one second, so the animator must no longer write the position and 77 stays.
  icon.SetPosition({77, 0});
  driver.Wait(1);
  EXPECT_EQ(icon.Position().x, 77);

  animator.SetFloat("TimeSpeed", -1);
  // Starts at the end, because the speed of -1 plays the state backwards. Play sets the position
  // at once, before any time passes.
  animator.Play("Enter", 1);
  EXPECT_EQ(icon.Position().x, 10);
  driver.Wait(0.3f);
  EXPECT_NEAR(icon.Position().x, 7, 0.01);
  driver.Wait(2);
  EXPECT_FALSE(icon.IsActive());
  // The events ran as "abc" forwards and "cba" on the way back.
  EXPECT_EQ(notes, "abccba");
}

TEST_F(AnimatorTest, LayersLoopSideBySideAndOnlyRealTimeOutlastsAPause) {
  animator.AddState("Slide", {.tracks = {Slide()}, .events = {Note(0, 'a'), Note(1, 'z')}, .loop = true});
  animator.AddState("Fade", {.tracks = {animate::Opacity("", Curve::Linear({{0, 1}, {10, 0}}))}, .layer = 1});
  driver.Wait(2.5f);
  Time::SetScale(0);
  driver.Wait(1);
  // Two and a half rounds give "az", "az" and "a", and the scaled second during the pause adds
  // nothing. The fade on layer 1 runs along and stands at 1 - 2.5 / 10 = 0.75.
  EXPECT_EQ(notes, "azaza");
  EXPECT_NEAR(icon.Position().x, 5, 0.01);
  EXPECT_NEAR(node.Opacity(), 0.75, 0.001);

  // In real time the animator moves on despite the scale of zero, by 0.2 seconds from 5 to 7.
  animator.realTime = true;
  driver.Wait(0.2f);
  EXPECT_NEAR(icon.Position().x, 7, 0.01);
}

TEST_F(AnimatorTest, TransitionsFollowParametersAndEnds) {
  animator.AddState("Idle", {});
  animator.AddState("Rise", {.tracks = {Slide()}});
  animator.AddState("Glow", {.loop = true, .length = 1});
  animator.AddState("Wiggle", {.events = {Note(0, 'w')}});
  // Names no state to leave, so it applies from any of them.
  animator.AddTransition({.to = "Wiggle", .when = "Motion", .is = 0});
  animator.AddTransition({.from = "Idle", .to = "Rise", .when = "Lit"});
  animator.AddTransition({.from = "Rise", .to = "Glow", .atEnd = true});
  animator.AddTransition({.from = "Glow", .to = "Idle", .when = "Lit", .is = false});
  const auto stateAfter = [&](float seconds) {
    driver.Wait(seconds);
    return animator.CurrentState();
  };

  // Motion was never set, and that does not count as being 0; otherwise Wiggle would start here.
  EXPECT_EQ(stateAfter(1), "Idle");
  animator.SetBool("Lit", true);
  // Rise lasts as long as its track, one second: it still runs after 0.9 and has given way to Glow
  // after 1.1.
  EXPECT_EQ(stateAfter(0.9f), "Rise");
  EXPECT_EQ(stateAfter(0.2f), "Glow");
  animator.SetBool("Lit", false);
  animator.SetInteger("Motion", 2);
  EXPECT_EQ(stateAfter(0.1f), "Idle");
  animator.SetInteger("Motion", 0);
  EXPECT_EQ(stateAfter(1), "Wiggle");
  // Motion stays 0 all the while, yet Wiggle is entered once and not over and over.
  EXPECT_EQ(notes, "w");
}

TEST_F(AnimatorTest, AnEventMayChangeStateOrHideTheNodeWhichRewindsIt) {
  // When an event changes the state, the events after it in the old state are dropped, even at the
  // same moment, so '!' must never appear.
  animator.AddState("First",
                    {.tracks = {Slide()}, .events = {{0.5f, [&] { animator.Play("Second"); }}, Note(0.5f, '!')}});
  animator.AddState("Second", {.events = {Note(0, 's'), {0.5f, [&] { node.SetActive(false); }}, Note(0.5f, '!')}});
  driver.Wait(2);
  EXPECT_EQ(notes, "s");
  node.SetActive(true);
  // Hiding the node rewinds the animator to its first state, with the icon back at the start.
  EXPECT_EQ(animator.CurrentState(), "First");
  EXPECT_EQ(icon.Position().x, 0);

  node.SetActive(false);
  // A Play on a hidden node is kept and wins over the rewind: 0.3 of the slide is 3.
  animator.Play("First", 0.3f);
  node.SetActive(true);
  EXPECT_NEAR(icon.Position().x, 3, 0.01);
}

TEST_F(AnimatorTest, UnknownStatesAndNodesAreFaults) {
  animator.AddState("Broken", {.tracks = {animate::Scale("Lost", {{0, 1}})}});
  animator.AddTransition({.to = "Nowhere"});
  animator.Play("Nothing");
  driver.GetEngine().RunFrame(Driver::kFrameSeconds);
  // The fault for Lost comes last, although its state was added first.
  EXPECT_THAT(driver.GetEngine().TakeFaults(),
              ElementsAre(HasSubstr("Nowhere"), HasSubstr("Nothing"), HasSubstr("Lost")));
}

}  // namespace
}  // namespace skewer
