/*
 * Checks how foods are launched, from single launchers up to whole volleys. The first tests build
 * a launcher alone, without the game, and compare arrival times and the order of its fan. The next
 * one counts how draws from 0 to 99 fall on the food ratings. The volley tests load the game,
 * throw real foods and follow them down through the line at y = 0, where they must arrive nearly
 * together.
 */
#include <map>

#include "data/tables/stage_tables.h"
#include "gameplay/food/food_center.h"
#include "gameplay/food/new_food.h"
#include "gameplay/food/stage_food_data.h"
#include "gameplay/throwing/thrower.h"
#include "gameplay/throwing/thrower_manager.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "support/in_game_test.h"

namespace skewer {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

class Launchers : public EngineTest {
 protected:
  // Angle count and width are set before ThrowerInit, so the launcher is set up with the values
  // the test asks for.
  template <typename T>
  T& Make(int angles, float halfWidth) {
    T& thrower = Build([](Node& root) { root.Add<T>(); }).template Get<T>();
    thrower.perAngleCnt = angles;
    thrower.throwAngleLength = halfWidth;
    thrower.ThrowerInit();
    thrower.SetTrowData({{0, -10}, 10, 10, halfWidth, halfWidth, 10});
    return thrower;
  }

  // Gives the angles in the launcher's own order, measured from straight up: a velocity at 90
  // degrees becomes 0 and one at 70 becomes 20.
  static std::vector<float> Angles(const Thrower& thrower) {
    std::vector<float> angles;
    for (int i = 0; i < thrower.perAngleCnt; ++i) angles.push_back(90 - AngleOf(thrower.GetIndexOfVelocity(i)));
    return angles;
  }
};

TEST_F(Launchers, AnArcArrivesOneSampleAfterItIsNearestTheLine) {
  Thrower& thrower = Make<Thrower>(1, 0);
  thrower.Launch();
  EXPECT_NEAR(thrower.GetIndexOfCenterArriveTime(0), 2.2f, 1e-4f);

  // Moves the launcher so far from the line that the second launch finds no arrival; 2.2 is then
  // the value left by the first.
  thrower.GetNode().SetPosition({0, 500});
  thrower.Launch();
  EXPECT_NEAR(thrower.GetIndexOfCenterArriveTime(0), 2.2f, 1e-4f) << "an arc far from the line keeps the last time";
}

// A fan is cut into equal slices and each food takes the middle of one. Three slices over -30 to
// 30 are 20 wide and give -20, 0 and 20; two slices over 0 to 40 give 10 and 30. The steepest
// throw stays up longest and so comes first.
TEST_F(Launchers, FansAreSortedLatestArrivalFirst) {
  const auto expectAngles = [](const Thrower& thrower, std::vector<float> angles) {
    EXPECT_THAT(Angles(thrower), Pointwise(FloatNear(0.01f), angles));
  };
  Thrower& middle = Make<ThrowerUP>(3, 30);
  middle.Launch();
  expectAngles(middle, {0, 20, -20});
  // The throws at 20 and -20 arrive together, and this launch puts them the other way round.
  middle.RandomLaunch();
  expectAngles(middle, {0, -20, 20});
  middle.Launch();
  // With an argument of 0 the fan comes out in order of angle, not of arrival.
  middle.Launch(0);
  expectAngles(middle, {-20, 0, 20});

  Thrower& left = Make<ThrowerLeft>(2, 40);
  left.Launch();
  expectAngles(left, {10, 30});
  left.IsStraightline = true;
  left.Launch();
  // In a straight line both foods rise equally fast and differ in their sideways speed alone.
  EXPECT_EQ(left.GetIndexOfVelocity(0).y, left.GetIndexOfVelocity(1).y);

  Thrower& right = Make<ThrowerRight>(2, 40);
  right.throwAngleDir = -1;
  right.RandomLaunch();
  expectAngles(right, {10, 30});
}

// The limits of the bands are inclusive. With shares of 50, 30, 15 and 5, draws 0 to 50 give the
// first rating 51, then 30 and 15 follow, and 96 to 99 leave 4. The share of a rating without
// foods goes to the nearest lower one that has some: 51 + 30 = 81 when the second is missing. With
// no foods set, the lowest takes everything.
TEST(FoodBands, ARatingWithoutFoodsHandsItsShareDown) {
  const auto shares = [](FoodStageTableData row, std::optional<StageFoodData::PerRating<bool>> owned) {
    StageFoodData bands(row);
    if (owned) bands.SetFoodData(*owned);
    std::array<int, RT_NONE> draws{};
    for (int draw = 0; draw < 100; ++draw) ++draws.at(bands.RatingOf(draw));
    return draws;
  };
  EXPECT_THAT(shares({50, 30, 15, 5, 0}, {{true, true, true, true, true}}), ElementsAre(51, 30, 15, 4, 0));
  EXPECT_THAT(shares({50, 30, 15, 5, 0}, {{true, false, true, true, true}}), ElementsAre(81, 0, 15, 4, 0));
  EXPECT_THAT(shares({50, 30, 15, 0, 5}, {{true, true, true, true, true}}), ElementsAre(51, 30, 15, 0, 4));
  EXPECT_THAT(shares({50, 30, 15, 0, 5}, {{true, true, false, false, false}}), ElementsAre(51, 49, 0, 0, 0));
  EXPECT_THAT(shares({50, 30, 15, 0, 5}, std::nullopt), ElementsAre(100, 0, 0, 0, 0));
}

using Volleys = InGameTest;

TEST_F(Volleys, OfEveryKindAndLevelComeDownThroughTheLineTogetherAndOnScreen) {
  LoadGame();
  // With the game over, neither the clock nor the level timer gets in the way.
  Root().InGameResult();
  ThrowerManager& throwers = Field().Thrower_Manager();
  FoodCenter& foods = Field().FoodCenter();
  std::map<THROWER_TYPE, std::vector<float>> widths;

  // Sixty volleys go through levels 0 to 9 six times, while the launcher type is left to chance.
  for (int volley = 0; volley < 60; ++volley) {
    const int level = volley % 10;
    throwers.LevelUp(level);
    const std::vector<Ref<NewFood>> thrown = foods.GetFood();
    throwers.ThrowFood(thrown);

    std::vector<float> times, places;
    std::vector<const NewFood*> above;
    Drive().Until([&] {
      for (const Ref<NewFood>& food : thrown) {
        const Vec2 at = food->GetNode().WorldPosition();
        // A food crosses the line when it was above it in the last frame and is not now. Erasing
        // it from the list answers the first question and clears the old entry in one step.
        const bool wasAbove = std::erase(above, food.Get()) > 0;
        if (at.y > 0) above.push_back(food.Get());
        // A food that has been given back may have been moved below the line without falling
        // there, so it is not counted.
        if (at.y > 0 || !wasAbove || !food->m_bIngUse) continue;
        times.push_back(Time::Now());
        places.push_back(at.x);
      }
      return FoodsInUse() == 0;
    });

    SCOPED_TRACE(testing::Message() << "level " << level << ", type " << throwers.eType);
    // Too few or too many entries mean that a food missed the line or crossed it twice.
    ASSERT_EQ(times.size(), kVolleySize);
    EXPECT_LE(times.back() - times.front(), 0.051f);
    const auto [left, right] = std::ranges::minmax(places);
    EXPECT_GT(left, -9);
    EXPECT_LT(right, 9);
    widths[throwers.eType].push_back(right - left);
  }

  // All three types must have come up, or the widths below would be taken from an empty list.
  ASSERT_EQ(widths.size(), 3);
  EXPECT_GT(std::ranges::min(widths[TT_TEAM_NORMAL]), 8);
  EXPECT_GT(std::ranges::min(widths[TT_TEAM_DELAY]), 8);
  // A normal volley may come down narrow now and then, so its median is checked, while the team
  // types must be wide each time.
  std::ranges::sort(widths[TT_NORMAL]);
  EXPECT_GT(widths[TT_NORMAL][widths[TT_NORMAL].size() / 2], 7);
}

TEST_F(Volleys, ATypeDrawAtItsUpperBoundStillLaunchesAllFive) {
  constexpr std::uint64_t kDrawsUpperBoundFirst = 0x31628af67b2131ab;
  // The test rests on this seed giving exactly 3, the upper end of the range, and stops here if
  // the generator ever changes.
  ASSERT_EQ(RandomStream(kDrawsUpperBoundFirst).Range(0.0f, 3.0f), 3);
  LoadGame();
  StopVolleys();
  const std::vector<Ref<NewFood>> volley = Field().FoodCenter().GetFood();
  // Seeded after the foods are fetched and right before the throw, so that the type is the first
  // thing drawn.
  Random::Stream() = RandomStream(kDrawsUpperBoundFirst);
  Field().Thrower_Manager().ThrowFood(volley);
  EXPECT_EQ(Field().Thrower_Manager().eType, TT_TEAM_DELAY);
  Drive().Until([] { return Field().FoodCenter().FoodsInFlight().size() == kVolleySize; }, "the launches", 1);
}

// Level 9 is set first as a known good state. The levels after it must leave gravity as it was and
// must not keep the next volley from being thrown.
TEST_F(Volleys, LevelsOutsideTheTablesAreIgnored) {
  LoadGame();
  ThrowerManager& throwers = Field().Thrower_Manager();
  throwers.LevelUp(9);
  const Vec2 gravity = Physics::Gravity();
  for (const int level : {-1, 11, 12, 1000}) {
    throwers.LevelUp(level);
    throwers.SetMatchThrowLevel(level);
    Field().FoodCenter().LevelUp(level);
  }
  EXPECT_EQ(Physics::Gravity(), gravity);
  Drive().Until([] { return Field().FoodCenter().FoodsInFlight().size() == kVolleySize; }, "a volley", 3);
}

}  // namespace
}  // namespace skewer
