/*
 * Tests quests, their panel, skeleton animations, depth slots, the camera zoom and some small
 * behaviours without loading the game scene. Components are built on a bare screen, for the
 * greater part through Make, which runs a set-up callback during construction so that children and
 * fields are in place when the behaviour starts to run. The tests then call the behaviour directly
 * or let the driver pass time, and read the state that results.
 */
#include "gameplay/dormant/camera_setting.h"
#include "gameplay/dormant/older_counters.h"
#include "gameplay/dormant/position_manager.h"
#include "gameplay/dormant/quests/amor_fati_quest_ui.h"
#include "gameplay/dormant/quests/quest_manager.h"
#include "gameplay/dormant/skeleton_animators.h"
#include "gameplay/dormant/small_behaviours.h"
#include "gameplay/hud/stab_effect_ui.h"
#include "platform/skeleton.h"
#include "support/managers_test.h"

namespace skewer {
namespace {

using QuestSpace::Quest;
using testing::ElementsAre;

class DormantGameplay : public ManagersTest {
 protected:
  // The component belongs to its scene node, so the returned reference is good only while that
  // node lives. A test that expects the node to disappear must keep a Ref instead, as the
  // self-destruct test does.
  template <typename T>
  T& Make(const std::function<void(ui::Builder node, T& made)>& setUp = [](ui::Builder, T&) {}) {
    Ref<T> made;
    BuildScreen([&](ui::Builder canvas) {
      const auto node = canvas.Child("Made");
      made = node.Add<T>();
      setUp(node, *made);
    });
    return *made;
  }
};

TEST_F(DormantGameplay, QuestsCompleteLowestGoalFirst) {
  QuestManager& quests = Make<QuestManager>();
  const auto add = [&](int id, int combo, int feverCombo, int score, std::vector<int> foods) {
    quests.m_CheckList.push_back(std::make_shared<Quest>(id, 0, combo, feverCombo, score, foods));
  };
  const auto completed = [&] {
    std::vector<int> ids;
    for (const auto& quest : quests.QuestData()) ids.push_back(quest->QuestID());
    return ids;
  };
  // The score goals are added out of order, 300, 100, 200, so that completion in rising order
  // cannot come from the order of the list. Quests 4, 5 and 7 mix several kinds of goal.
  add(1, 0, 0, 300, {});
  add(2, 0, 0, 100, {0});
  add(3, 0, 0, 200, {});
  add(4, 20, 0, 50, {});
  add(5, 5, 10, 0, {});
  add(6, 0, 30, 0, {});
  add(7, 1, 1, 1, {8, 9});
  add(8, 0, 0, 0, {7, 8});
  add(9, 0, 0, 0, {9, 9});
  // Loading marks quest 5 as already complete, and the unknown id 99 is ignored.
  quests.LoadQuest({5, 99});
  EXPECT_EQ(quests.CompleteAmorFatiQuest().size(), 1);

  // A score of 250 reaches the goals 100 and 200, yet this check completes one quest, the lowest:
  // number 2. Quest 4 stays open although its score goal is 50, and the combo of 19 is one short
  // for it.
  quests.ScoreQuestCheck(250);
  quests.ComboQuestCheck(19);
  EXPECT_THAT(completed(), ElementsAre(5, 2));
  // This check completes all that is reached, in rising order: quest 3 at 200, then quest 1 at
  // 300.
  quests.PlusScoreCheck(300);
  quests.ComboQuestCheck(20);
  quests.AmorFatiComboQuestCheck(30);
  // The order of the foods does not matter, so {9, 7, 8} satisfies both {8, 9} and {7, 8}. Quest 9
  // wants two nines and stays open.
  quests.CombeNationQuestCheck({9, 7, 8});
  EXPECT_THAT(completed(), ElementsAre(5, 2, 3, 1, 4, 6, 7, 8));
  EXPECT_TRUE(std::ranges::all_of(quests.QuestData(), &Quest::Complete));

  // Completing by id moves the quest out of both waiting lists but does not set its Complete flag.
  quests.QuestComplete(9);
  EXPECT_TRUE(quests.m_CheckList.empty() && quests.CombeNationQuest().empty());
  Quest& last = *quests.QuestData().back();
  EXPECT_FALSE(last.Complete);
  last.SetQuestName("Twins", ENG);
  // Reading through the raw number ties the value 1 to ENG. For a language without an entry the
  // name is empty, while the second name falls back to question marks.
  EXPECT_EQ(last.GetQuestName(GAME_LANGUEGE(1)), "Twins");
  EXPECT_EQ(last.GetQuestName(THAILAND), "");
  EXPECT_EQ(last.GetQuestNameSub(THAILAND), "???");

  // A food wanted twice must be given twice, wherever it stands.
  for (const auto& [given, complete] : {std::pair{std::vector{9, 7, 9}, true}, {{7, 9, 7}, false}, {{9}, false}}) {
    Quest twins(10, 0, 0, 0, 0, {9, 9});
    std::vector<int> ids = given;
    EXPECT_EQ(twins.IsCompleteCombenamtion(ids), complete) << ids.size();
    EXPECT_EQ(twins.Complete, complete);
  }
}

TEST_F(DormantGameplay, TheQuestPanelShowsItsCountAndSlidesAway) {
  Ref<AmorFatiQuestUI> quest;
  BuildScreen(
      [&](ui::Builder canvas) { quest = BuildAmorFatiQuestPanel(canvas, ui::Sized(300, 110), "food_pizza", 30); });
  Node& panel = quest->GetNode();
  quest->InitAmorFatiQuestUI();
  // A release that comes before the number must not take effect later: two seconds on, the panel
  // still shows its text.
  quest->AmorFatiQuestUIRelease();
  quest->SetLanguage(ENG);
  quest->SetAmorFatiQuestNumber(std::vector{1, 2});
  driver.Wait(2);
  driver.Expect("In progress");
  std::vector<std::string> digits;
  // The count 12 is passed as separate digits and drawn with one picture for each.
  for (const auto& slot : panel.Child("Count/Current").FindAllBelow<ui::Image>()) digits.push_back(slot->sprite->name);
  EXPECT_THAT(digits, ElementsAre("digit_1", "digit_2"));

  quest->AmorFatiQuestUIRelease();
  driver.Wait(0.6f);
  EXPECT_EQ(panel.Opacity(), 0);
  // The panel fades out first and is switched off later. Its opacity is then back at 1, so it
  // would be visible when activated again, but it rests about 15 units to the side.
  driver.Wait(1);
  EXPECT_FALSE(panel.IsActive());
  EXPECT_EQ(panel.Opacity(), 1);
  EXPECT_NEAR(panel.Position().x / kPixelsPerUnit, 15, 0.3f);
}

TEST_F(DormantGameplay, AHiddenFoodDancesInTheDarkUntilItIsUnlocked) {
  auto& hidden = Make<RigelAnimator>(
      [](ui::Builder node, auto& made) { made.m_SkeletonAnimation = {node.Add<Skeleton>("dancer")}; });
  const Skeleton& dancer = *hidden.m_SkeletonAnimation[0];
  hidden.InitRigelAnimator();
  // Repeated calls give a varying choice of clip the chance to stray from the dances.
  for (int i = 0; i < 20; ++i) {
    hidden.SetHiddenFood("pizza");
    EXPECT_THAT(dancer.CurrentAnimation(), testing::StartsWith("dance"));
  }
  EXPECT_EQ(dancer.tint, hidden.m_LockColor);
  hidden.SetUnLockHiddenFood();
  EXPECT_EQ(dancer.tint, Color::White());
  // Unlocking changes the tint and keeps the skin that was set while the food was hidden.
  EXPECT_THAT(dancer.SkinNames(), ElementsAre("pizza"));
}

TEST_F(DormantGameplay, ClipsPlayOnceAfterAHitAndLoopAfterATurn) {
  auto& controller =
      Make<AnimatorController>([](ui::Builder node, auto&) { node.Child("Body").Add<Skeleton>("dancer"); });
  controller.strLeftRotationAniClip = "dance01";
  controller.strHitAniClip = "dance02";
  int ends = 0;
  // Counts how often a clip reaches its end, which tells a single play from a loop.
  Scenes::Find<Skeleton>()->onComplete.Subscribe(scope, [&](const std::string&) { ++ends; });
  controller.DamageAni();
  controller.ChangeAniClip("dance01");
  driver.Wait(6);
  // One end within six seconds means that nothing looped. After the turn the total must exceed
  // two, so at least two more ends are needed.
  EXPECT_EQ(ends, 1);
  controller.LeftRotaionAni();
  driver.Wait(6);
  EXPECT_GT(ends, 2);
}

TEST_F(DormantGameplay, DepthsAndSortingGroupsRunOutAndComeBack) {
  PositionManager& slots = Make<PositionManager>();
  slots.StickLength = 2;
  slots.ManagerInit();
  // Twenty food depths run from -1 to -20 and twenty sorting groups from 0 to 19. The groups for
  // caught foods are 20 to 31, so the thirteenth request gets -1.
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(slots.GetCanUsingPositionFood(), -1 - i);
    EXPECT_EQ(slots.GetCanSortingLayerGroup(), i);
    EXPECT_EQ(slots.GetCanToCatchSortingLayerGroup(), i < 12 ? 20 + i : -1);
  }
  // Real depths are negative, so 1 can signal that none is left. A stick length of 2 yields a
  // single stick depth, -21, right after those for food.
  EXPECT_EQ(slots.GetCanUsingPositionFood(), 1);
  EXPECT_EQ(slots.GetCanUsingPositionStick(), -21);
  EXPECT_EQ(slots.GetCanUsingPositionStick(), 1);
  slots.SetCanUsingPositionZ(-5);
  EXPECT_EQ(slots.GetCanUsingPositionFood(), -5);

  slots.ManagerReset();
  EXPECT_EQ(slots.GetCanUsingPositionFood(), -1);
  // The reset frees the depths but not the sorting groups; those must be given back one by one,
  // and each is then handed out again.
  EXPECT_EQ(slots.GetCanSortingLayerGroup(), -1);
  for (const int group : {3, 7}) {
    EXPECT_FALSE(slots.FullLayer());
    slots.SetCanUsingLayerIndex(group);
    EXPECT_EQ(slots.GetCanSortingLayerGroup(), group);
  }
  EXPECT_TRUE(slots.FullLayer());
}

TEST_F(DormantGameplay, TheCameraZoomsInForOtherScreenShapes) {
  auto& setting = Make<CameraSetting>([](ui::Builder node, auto&) { node.Add<Camera>(); });
  float& size = setting.GetNode().Get<Camera>().orthographicSize;
  EXPECT_FLOAT_EQ(size, 7.5f);
  for (const auto& [width, zoom] : {std::pair{2400, 0.8f}, {1440, 0.75f}, {3000, 0.9956f}}) {
    // Starting from 1 makes the result readable as the zoom factor. For 2400 by 1080 it is 16:9
    // over 20:9, or 0.8; for 1440 it is 4:3 over 16:9, or 0.75. The width of 3000 does not follow
    // that ratio.
    size = 1;
    setting.ZoomFor(width, 1080);
    EXPECT_NEAR(size, zoom, 1e-4f) << width;
  }
}

TEST_F(DormantGameplay, SmallBehavioursDoTheirJobs) {
  // A delay of zero means that the node stays. The other one keeps its default delay and is
  // switched off below, which must not stop its countdown.
  const Ref<SelfDestruct> lasting = Make<SelfDestruct>([](ui::Builder, auto& made) { made.selfdestruct_in = 0; });
  const Ref<SelfDestruct> doomed = Make<SelfDestruct>();
  doomed->GetNode().SetActive(false);
  auto& glow = Make<GlowEffect>([](ui::Builder node, auto& made) {
    made.BG1TR = node.Child("Back");
    made.BG2TR = node.Child("Front");
    made.BG1RotationSpeed = made.BG2RotationSpeed = 10;
  });
  auto& score = Make<UIInGameScore>([](ui::Builder node, auto&) { node.Label("Text", "", {}); });
  Make<UIInGameCombo>([](ui::Builder node, auto&) { node.Child("CurrentCombo").Label("Combo", "", {}); });
  auto& feedback = Make<StabEffectUI>([](ui::Builder node, auto&) { node.Image("Word", "sparkle"); });
  Node& word = feedback.GetNode().Child("Word");

  feedback.StartRoutine(feedback.hideHitEffect(word.Get<ui::Image>(), word));
  driver.Wait(0.5f);
  EXPECT_NEAR(word.Get<ui::Image>().color.a, 0.5f, 0.05f);
  EXPECT_NEAR(word.Scale().x, 1.5f, 0.05f);
  driver.Wait(3);
  EXPECT_FALSE(word.IsActive());
  EXPECT_TRUE(doomed);
  // The waits add up to 4.1 seconds. The doomed node was alive at 3.5 and must be gone now, and
  // layers turning at 10 degrees a second stand near 41, in opposite directions.
  driver.Wait(0.6f);
  EXPECT_FALSE(doomed);
  EXPECT_TRUE(lasting);
  EXPECT_NEAR(glow.BG1TR->Rotation(), 41, 1);
  EXPECT_NEAR(glow.BG2TR->Rotation(), -41, 1);
  score.SetScore("1,200");
  // The combo label was built empty and no test step fills it, so its zero comes from the
  // behaviour itself.
  EXPECT_THAT(driver.Texts(), testing::UnorderedElementsAre("1,200", "0 콤보"));
}

}  // namespace
}  // namespace skewer
