/*
 * Sets up a match whose field a test controls: it hangs a food where it wants, taps once and
 * counts what is in use afterwards. The constructor goes only as far as the title, so LoadGame
 * must run before the other helpers, which reach into the loaded scene.
 */
#include "support/in_game_test.h"

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "gameplay/food/food_center.h"
#include "gameplay/food/food_manager.h"
#include "gameplay/food/new_food.h"
#include "gameplay/stick/stick.h"
#include "platform/physics.h"

namespace skewer {

InGameTest::InGameTest() {
  options.local = true;
  StartAtTitle();
  Scenes::Register("ResultScene", [](Node&) {});
}

void InGameTest::LoadGame() {
  Scenes::Load(kInGameSceneName);
  Drive().RunFrames();
}

NewFood& InGameTest::HangFood(Vec2 position, int foodId) {
  NewFood& food = *Root().FoodManager().GetNewFood(*Game().DataManager().GetFoodData(foodId));
  food.GetNode().SetWorldPosition(position);
  food.Shoot(Vec2(0));
  // Physics moves no kinematic body, so the food stays where it was put.
  food.GetNode().Get<RigidBody>().kinematic = true;
  Field().FoodCenter().UsedNewFoodAdd(food);
  return food;
}

void InGameTest::Stab() {
  Field().CanStab = true;
  Drive().TapAt(Vec2(0));
  ASSERT_EQ(SticksInUse(), 1);
  Drive().Until([] { return SticksInUse() == 0; }, "the stick's collection", 3);
}

int InGameTest::FoodsInUse() {
  return static_cast<int>(std::ranges::count_if(Scenes::FindAll<NewFood>(Search::All), &NewFood::m_bIngUse));
}

int InGameTest::SticksInUse() {
  return static_cast<int>(std::ranges::count_if(Scenes::FindAll<Stick>(Search::All), &Stick::IsUsing));
}

}  // namespace skewer
