/*
 * Plays the single-player game through a driver that advances frames, and checks scoring, the
 * clock, volleys, the bomb, the fever and the pool of foods. The fixture loads the game; a test
 * then shapes the situation by writing public fields such as the running time or a chance in
 * percent, lets frames pass until something happens, and reads back score, state and counts. Tests
 * that hang their own foods stop the volleys first, since a thrown food could be caught and
 * counted too. The last two tests let Autoplay play instead.
 */
#include "app/autoplay.h"
#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "gameplay/fever/amor_fati.h"
#include "gameplay/fever/event_manager.h"
#include "gameplay/field/stage_controller.h"
#include "gameplay/food/charater_bomb.h"
#include "gameplay/food/food_center.h"
#include "gameplay/food/food_manager.h"
#include "gameplay/food/new_food.h"
#include "gameplay/hud/hit_effects.h"
#include "gameplay/pacing/level_manager.h"
#include "gameplay/score/score_and_combo_manager.h"
#include "gameplay/stage_look/stage_back_ground_effect.h"
#include "gameplay/stick/in_game_stick_center.h"
#include "gameplay/throwing/thrower_manager.h"
#include "platform/graphics.h"
#include "platform/physics.h"
#include "support/in_game_test.h"

namespace skewer {
namespace {

// One food of each collider shape: the first is measured by its radius, the second by half the
// height of its box.
constexpr int kRoundFood = 40000;
constexpr int kBoxFood = 40008;

class SingleGame : public InGameTest {
 protected:
  SingleGame() { LoadGame(); }

  static ScoreAndComboManager& Score() { return Field().ScoreCenter(); }
  static AmorFati& Fever() { return Root().EventManager().AmorFatiEvent(); }
  // Counts the raised flags, so it can be compared with the length of checkAmorFaisList once a
  // game has ended.
  static auto LettersOut() { return std::ranges::count(Fever().CheckAmorFatis, true); }

  // Returns at the next volley thrown after the call; one already in the air does not count. The
  // scope is declared after the flag and so is destroyed before it, which keeps the handler from
  // outliving the variable it writes to.
  void UntilVolley() {
    bool thrown = false;
    const Scope scope;
    Field().OnThrowFoods.Subscribe(scope, [&] { thrown = true; });
    Drive().Until([&] { return thrown; }, "a volley", 10);
  }

  // Still, on the line, and showing that face for long enough to be hit.
  void HangBomb(bool bombFace) {
    // The order matters: the body is frozen after the shot has set it going, and the face times
    // are stretched to 10 once the wanted face is up, so that this face is the one that stays.
    CharaterBomb& bomb = Root().FoodManager().Bomb();
    bomb.GetNode().SetWorldPosition({0, 0});
    bomb.Shoot(Vec2(0));
    bomb.GetNode().Get<RigidBody>().kinematic = true;
    Drive().Until([&] { return bomb.ShowsBombFaceIn(0) == bombFace; });
    bomb.SetBombTime(10, 10);
  }
};

// Checks all 36 pairs of present and requested state. In the row "RPRBSN" for P, a request for E
// is refused and leaves P, while asking for P again leads back to R. The row "RSSSSS" shows that S
// can be left for R alone.
TEST_F(SingleGame, StateChangesFollowTheirTable) {
  // A row for each present state and a letter for each request, both in the order of the enumeration.
  const std::string letters = "REPBSN";
  const std::string table[] = {"REPBSN", "RRPBSN", "RPRBSN", "REPBSN", "RSSSSS", "REPBSN"};
  for (int from = 0; from < 6; ++from) {
    std::string reached;
    for (int to = 0; to < 6; ++to) {
      // The present state is written directly, so a row does not depend on where the request
      // before it ended.
      Root().GAME_STATE = GAME_STATE(from);
      Root().GameStateChage(GAME_STATE(to));
      reached += letters[Root().GAME_STATE];
    }
    EXPECT_EQ(reached, table[from]);
  }
}

// Callbacks are tied to an owner and run on game time. A delay of 0 means the next run of the
// queue, not an immediate call, and a callback added while another one runs waits for a later
// turn.
TEST_F(SingleGame, DelayedCallbacksRunOnceInOrderAndWaitOutAPause) {
  Scope owner;
  std::string calls;
  Clock().AddFunc({owner, [&] { calls += "late "; }}, 0.5f);
  // The inner callback is added during the first run, so "nested" must still be absent after it
  // and appears once the pause is over.
  Clock().AddFunc({owner, [&] { Clock().AddFunc({owner, [&] { calls += "nested "; }}, 0); }}, 0);
  Clock().AddFunc({owner, [&] { calls += "now "; }}, 0);
  // This owner is a temporary that dies at the end of the statement, so its callback is dropped
  // and "orphan" must not appear.
  Clock().AddFunc({Scope(), [&] { calls += "orphan "; }}, 0);
  Drive().RunFrames();
  EXPECT_EQ(calls, "now ");
  Game().SetPause(true);
  Drive().Wait(1);
  EXPECT_EQ(calls, "now ");
  Game().SetPause(false);
  Drive().Wait(1);
  EXPECT_EQ(calls, "now nested late ");
}

TEST_F(SingleGame, AFullStickScoresBuysTimeAndAnEmptyOneCostsTheCombo) {
  StopVolleys();
  Clock().CurrentRunningTime = 10;
  // Six foods stand at x = -6, -3.5, -1, 1.5, 4 and 6.5, one more than a stick holds. Five catches
  // make 500 points and a combo of 5.
  for (int i = 0; i < 6; ++i) HangFood({2.5f * float(i) - 6, 0.2f});
  Stab();
  EXPECT_EQ(Score().m_iCurrentScore, 500);
  EXPECT_EQ(Score().m_iCurrentCombo, 5);
  EXPECT_EQ(Root().GAME_STATE, GAME_STATE_EVENT);
  EXPECT_NEAR(Clock().CurrentTime(), 12.7f, 0.3f);
  ASSERT_EQ(FoodsInUse(), 1) << "the sixth is left alone";
  EXPECT_FALSE(Field().FoodCenter().FoodsInFlight().at(0)->IsMiss);

  // The sixth food has to go back first, or the second stab would catch it and not count as empty.
  Field().FoodCenter().GiveBack(*Field().FoodCenter().FoodsInFlight().at(0));
  const float before = Clock().CurrentTime();
  Stab();
  EXPECT_NEAR(Clock().CurrentTime(), before - 2.8f, 0.2f);
  EXPECT_EQ(Score().m_iCurrentCombo, 0);
  EXPECT_EQ(Score().m_iCurrentBestCombo, 5);

  // A plus score of 15 adds 15 for every 100 points, so 500 becomes 575. The combo is already back
  // at 0 here and does not reduce the bonus.
  Score().m_iPlusScore = 15;
  Root().InGameResult();
  EXPECT_EQ(Score().m_iCurrentTotalScore, 575);
}

// Hangs a food off the line by a share of its half height and classifies what the stab makes of
// it. The sign of the offset does not matter: -0.7 is still praised.
TEST_F(SingleGame, ClosenessDecidesBetweenPraiseCatchAndMissForBothShapes) {
  StopVolleys();
  const DataManager& data = Game().DataManager();
  StickLevelPerData level;
  // Accuracy and the round food's defense add up to 90, which puts the border between catch and
  // miss at 0.9 of the half height: 0.85 is caught and 0.95 is missed.
  level.accuracy = 90 - data.GetFoodData(kRoundFood)->defense;
  Field().InGameStickCenter().EquipStick(data.GetStickData(10000), &level);

  for (const int id : {kRoundFood, kBoxFood}) {
    const FoodItemData& row = *data.GetFoodData(id);
    const float halfHeight = id == kRoundFood ? row.collider_radius : row.collider_size.y / 2;
    for (const auto& [share, expected] :
         {std::pair{0.0f, "praised"}, {-0.7f, "praised"}, {0.85f, "caught"}, {0.95f, "missed"}}) {
      Clock().CurrentRunningTime = 30;
      const NewFood& food = HangFood({0, share * halfHeight}, id);
      std::string outcome;
      // Looks after each frame, because the signs of an outcome may be gone when the stab is over.
      // The checks are ordered by rank: a catch counts only while nothing else was seen, and a
      // smile overrides the plain catch noted before it.
      Drive().afterFrame = [&] {
        if (Scenes::Find<HitEffect_Sad>()) outcome = "missed";
        if (food.m_bCatched && outcome.empty()) outcome = "caught";
        if (Scenes::Find<HitEffect_Smile>()) outcome = "praised";
      };
      Stab();
      // The hook refers to locals of this iteration and must be removed before they go out of
      // scope.
      Drive().afterFrame = nullptr;
      EXPECT_EQ(outcome, expected) << id << " at " << share;
      // Gives the effect time to vanish; one still showing would be read as the next case's
      // outcome.
      Drive().Wait(1.5f);
    }
  }
}

TEST_F(SingleGame, NoStickPassesThroughAFoodUntested) {
  StopVolleys();
  const DataManager& data = Game().DataManager();
  // The two extremes of speed stand for the sticks between them, as speed decides how far a stick
  // moves in one step.
  const auto [slowest, fastest] =
      std::ranges::minmax(data.serializeableStickLevelPerDatas.datas, {}, &StickLevelPerData::speed);
  for (const StickLevelPerData& level : {slowest, fastest}) {
    Field().InGameStickCenter().EquipStick(data.GetStickData(level.target_id), &level);
    // Heaps at every phase of the stick's step: on the line, and barely touching it.
    for (float x = 6; x < 8.1f; x += 0.3f) {
      for (const float y : {0.0f, 1.04f}) {
        Clock().CurrentRunningTime = 30;
        std::vector<NewFood*> heap;
        for (int i = 0; i < kVolleySize; ++i) heap.push_back(&HangFood({x, y}));
        Stab();
        for (const NewFood* food : heap) ASSERT_TRUE(food->m_bCatched || food->IsMiss) << x << ", " << y;
        // The next heap is hung only when this one has been given back, so no leftover food can
        // fill the stick or be hit in its place.
        Drive().Until([] { return FoodsInUse() == 0; });
      }
    }
  }
}

TEST_F(SingleGame, EachFieldsWaitingStickIsItsOwn) {
  Root().OpponentStage().GetNode().SetActive(true);
  Drive().RunFrames();
  Stage& other = Root().OpponentStage().Stage();
  const DataManager& data = Game().DataManager();
  other.InGameStickCenter().EquipStick(data.GetStickData(10003), nullptr);
  EXPECT_EQ(other.BackGroundEffect().m_StickSpriteRenderer->sprite->name, data.GetStickData(10003)->prefab_sprite_name);
  EXPECT_EQ(Field().BackGroundEffect().m_StickSpriteRenderer->sprite->name,
            data.GetStickData(10000)->prefab_sprite_name);
}

// A stab needs a volley and uses it up. The key pressed during the pause is ignored without
// spending the chance, so Space still works afterwards, and the tap that follows it in the same
// volley does nothing.
TEST_F(SingleGame, EachVolleyAllowsOneStick) {
  Drive().TapAt(Vec2(0));
  EXPECT_EQ(SticksInUse(), 0);
  UntilVolley();
  Game().SetPause(true);
  Drive().Press(Key::Space);
  EXPECT_EQ(SticksInUse(), 0);
  Game().SetPause(false);
  Drive().Press(Key::Space);
  Drive().TapAt(Vec2(0));
  EXPECT_EQ(SticksInUse(), 1);
}

TEST_F(SingleGame, AVolleyThatCannotBeFilledIsGivenBackAndTheLastIsChargedOnce) {
  std::ranges::fill(Root().LevelManager().m_LevelData.m_ListCheckAmorFatiPercent, 100);
  // Keeps the running clock from ticking down, so the exact times below change through charges
  // alone.
  Clock().ReduceRunningTimeDelay = 1e9f;
  UntilVolley();
  Score().AddScore(100);
  Drive().Until([] { return FoodsInUse() == 0; });

  // The pool has 30 foods; holding 27 leaves 3, too few for a volley of five. The attempts made
  // meanwhile must return both their foods and their letters.
  std::vector<Ref<NewFood>> hoard;
  while (hoard.size() < 27) hoard.push_back(Root().FoodManager().GetNewFood());
  Drive().Wait(3);
  EXPECT_EQ(FoodsInUse(), 27);
  EXPECT_EQ(LettersOut(), 0);
  EXPECT_EQ(Clock().CurrentTime(), 28);
  EXPECT_EQ(Score().m_iCurrentCombo, 0);

  Root().FoodManager().ReceiveFood(hoard);
  UntilVolley();
  // A volley nobody stabs at costs 2 seconds, taken when the next one comes. The first was charged
  // before the hoard and the failed attempts add nothing, so the time stays at 28; the volley
  // thrown here is charged at the next, giving 26.
  EXPECT_EQ(Clock().CurrentTime(), 28);
  UntilVolley();
  EXPECT_EQ(Clock().CurrentTime(), 26);
}

TEST_F(SingleGame, ALevelBeginsInEmptyAirAndThrowsItsBombOnceWhenTimeIsShort) {
  LevelManager& levels = Root().LevelManager();
  std::ranges::fill(levels.m_LevelData.m_ListCheckBombPercent, 100);
  Clock().ReduceRunningTimeDelay = 1e9f;
  UntilVolley();
  Drive().Wait(1);
  // A length of 0 makes the level due at once, yet it must not change before the foods in the air
  // are gone. The huge length set afterwards prevents a further change.
  levels.m_PerLevelTimeLength = 0;
  Drive().Until([&] { return levels.m_CurrentLevel == 1; }, "the next level", 5);
  EXPECT_EQ(FoodsInUse(), 0);
  levels.m_PerLevelTimeLength = 1e9f;

  const Node& bomb = Root().FoodManager().Bomb().GetNode();
  // Frees the bomb before each try, so a missing bomb on the second try at 10 seconds shows that
  // it was already spent and not that it was still in use. With the chance at 100 percent, luck
  // plays no part.
  const auto bombComesAt = [&](float secondsLeft) {
    Root().FoodManager().Bomb().BombRelease();
    Clock().CurrentRunningTime = secondsLeft;
    Field().IsFire = true;
    UntilVolley();
    return bomb.IsActive();
  };
  EXPECT_FALSE(bombComesAt(30));
  EXPECT_TRUE(bombComesAt(10));
  EXPECT_FALSE(bombComesAt(10));
}

TEST_F(SingleGame, FoodsLaunchedIntoAFeverDoNotStopLaterVolleys) {
  UntilVolley();
  Fever().MustActiveAmorFati();
  Drive().Until([] { return Root().GAME_STATE == GAME_STATE_RUN; });
  EXPECT_GT(Score().m_iCurrentScore, 0) << "the hole swallowed some";
  EXPECT_EQ(Root().LevelManager().m_CurrentLevel, 1);
  UntilVolley();
}

TEST_F(SingleGame, TheFeverThrowsOnWhenEveryFoodIsInUse) {
  Fever().MustActiveAmorFati();
  // Thirty-five throws alternate between the sides but the pool holds 30, so the last five find no
  // food. Each food swallowed adds one to the combo, which therefore ends at 30.
  for (int i = 0; i < 35; ++i) Field().Thrower_Manager().AmorFatiThrow(i % 2 == 0);
  Drive().Until([] { return FoodsInUse() == 0; }, "the last swallow", 3);
  EXPECT_EQ(Score().m_iCurrentCombo, 30);
}

// The bomb hangs at 0 between foods at -5 and 5. The stick reaches one food, then the bomb, and
// must not get to the other, hence 100 points.
TEST_F(SingleGame, TheBombEndsTheGameEvenWhileTimeFlowsInAndAContinueRevivesIt) {
  StopVolleys();
  Clock().CurrentRunningTime = 10;
  HangBomb(true);
  HangFood({-5, 0});
  HangFood({5, 0});
  // Starts adding time just before the stab, so the game has to end while the clock is still being
  // filled.
  Clock().AddTime(10);
  Stab();
  EXPECT_FALSE(Root().IngInGame());
  EXPECT_FALSE(Scenes::IsLoaded("ResultScene")) << "the explosion is seen first";
  EXPECT_FALSE(Scenes::Find<HitEffect_Smile>()) << "and nothing is praised in it";
  Drive().Until("ResultScene", 1);
  EXPECT_EQ(Root().GAME_STATE, GAME_STATE_BOOM);
  EXPECT_EQ(Score().m_iCurrentScore, 100) << "nothing behind the bomb is caught";

  Root().InGameContinue();
  EXPECT_EQ(Root().GAME_STATE, GAME_STATE_RUN);
  Drive().Wait(2);
  // A continue starts again from 30 seconds whatever was left, and 2 have passed by now.
  EXPECT_NEAR(Clock().CurrentTime(), 28, 0.2f);
  EXPECT_FALSE(Root().FoodManager().Bomb().GetNode().IsActive());
  EXPECT_TRUE(Root().CanContiue());
  Root().InGameContinue();
  EXPECT_FALSE(Root().CanContiue());
}

TEST_F(SingleGame, TheBombsFeverFaceStartsTheFever) {
  StopVolleys();
  HangBomb(false);
  Stab();
  EXPECT_EQ(Root().GAME_STATE, GAME_STATE_PARTY);
  EXPECT_FALSE(Root().FoodManager().Bomb().GetNode().IsActive());
}

TEST_F(SingleGame, AStickInFlightCatchesNothingBehindTheResult) {
  StopVolleys();
  HangFood({5, 0});
  HangBomb(false);
  Score().AddScore(100);
  // The volleys are stopped, so the permission a volley would give is set by hand. The result is
  // then declared in the same frame as the shot, before the stick can reach the food or the bomb.
  Field().CanStab = true;
  Field().ShootStick();
  Root().InGameResult();
  Drive().Until([] { return SticksInUse() == 0; });
  EXPECT_EQ(Score().m_iCurrentScore, 100);
  EXPECT_EQ(Score().m_iCurrentCombo, 1);
  EXPECT_EQ(Root().GAME_STATE, GAME_STATE_RUN);
}

TEST_F(SingleGame, NeverTappingLosesWithinTheClock) { Drive().Until("ResultScene", 30); }

// With a scatter of 0, each undisturbed volley up to level 2 must fill the stick.
TEST_F(SingleGame, FlawlessTimingFillsTheStickOnTheFirstLevels) {
  auto volleys = Autoplay(Drive(), 0, 45).volleys;
  std::erase_if(volleys, [](const auto& volley) { return volley.disturbed || volley.level > 2; });
  // The run may have ended in the middle of the last volley, so it is not judged.
  volleys.pop_back();
  ASSERT_GE(volleys.size(), 5);
  EXPECT_EQ(std::ranges::count(volleys, kVolleySize, &AutoplayReport::Volley::catches), volleys.size());
}

// Three continued rounds make up one game, and a reset begins the next. Anything lost or left in
// use in one round would show in the counts after it.
TEST_F(SingleGame, EveryFoodStickAndLetterIsAccountedForAfterManyGamesAndContinues) {
  int fevers = 0;
  for (int game = 0; game < 2; ++game) {
    for (const float scatter : {0.12f, 0.07f, 0.2f}) {
      fevers += Autoplay(Drive(), scatter).fevers;
      // Lets foods, sticks and letters still on their way come to rest before they are counted.
      Drive().Wait(5);
      EXPECT_EQ(FoodsInUse(), 0);
      // Inactive foods are included, so 30 means that none was destroyed and none was added.
      EXPECT_EQ(Root().FoodManager().GetNode().FindAllBelow<NewFood>(Search::All).size(), 30);
      EXPECT_TRUE(Field().FoodCenter().IsUsedFoodEmpty());
      EXPECT_EQ(SticksInUse(), 0);
      EXPECT_FALSE(Root().FoodManager().Bomb().GetNode().IsActive());
      EXPECT_EQ(LettersOut(), std::ssize(Fever().checkAmorFaisList));
      Scenes::Unload("ResultScene");
      Root().InGameContinue();
    }
    Root().InGameReset();
    EXPECT_EQ(Score().m_iCurrentScore, 0);
    EXPECT_EQ(Root().LevelManager().m_CurrentLevel, 0);
  }
  // Without a single fever the checks on the letters would have proved little.
  EXPECT_GT(fevers, 0);
}

}  // namespace
}  // namespace skewer
