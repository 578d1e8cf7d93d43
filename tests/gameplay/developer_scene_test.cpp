/*
 * Drives the developer scene's menu, its stick pool and its sprite foods inside a running game.
 * The fixture loads the scene, runs frames and stops the regular volleys, so that the tests decide
 * which foods fly. MakeVolley feeds the food manager an edited data row and takes the foods out of
 * its pool; Throw launches one and registers it as used. From there a food is missed, caught or
 * swallowed, and the tests wait until it is free again.
 */
#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "gameplay/camera/camera_handle.h"
#include "gameplay/dormant/developer/test_menu.h"
#include "gameplay/dormant/sprite_food/food.h"
#include "gameplay/dormant/stick_manager.h"
#include "gameplay/fever/amor_fati.h"
#include "gameplay/fever/event_manager.h"
#include "gameplay/food/food_center.h"
#include "gameplay/food/food_manager.h"
#include "gameplay/hud/hit_effects.h"
#include "gameplay/score/score_and_combo_manager.h"
#include "gameplay/stick/in_game_stick_center.h"
#include "gameplay/stick/stick.h"
#include "platform/physics.h"
#include "support/in_game_test.h"

namespace skewer {
namespace {

class DeveloperScene : public InGameTest {
 protected:
  DeveloperScene() {
    Scenes::Load(kDeveloperSceneName);
    Drive().RunFrames();
    StopVolleys();
  }

  static AmorFati& Fever() { return Root().EventManager().AmorFatiEvent(); }

  // Five sprite foods of that template, still hidden. The row passed in is gone before they fly: the pool keeps its
  // own.
  static std::vector<Ref<Food>> MakeVolley(std::string prefab = "Food") {
    // This is a copy, so the other prefab name does not reach the game's own data table.
    FoodItemData row = *Game().DataManager().GetFoodData(40000);
    row.prefab_name = std::move(prefab);
    Root().FoodManager().AddFoodItem(row);
    return Root().FoodManager().GetFood();
  }

  // Sets the position first, so that the shot starts from there, then enters the food in the food
  // centre's list of used foods.
  static Food& Throw(Food& food, Vec2 from, Vec2 velocity) {
    food.GetNode().SetWorldPosition(from);
    food.Shoot(velocity);
    Field().FoodCenter().UsedFoodAdd(food);
    return food;
  }
};

TEST_F(DeveloperScene, ItsMenuHighlightsAButtonOrStartsTheSceneAgain) {
  Drive().Tap("GlowButton");
  Drive().Wait(1);
  EXPECT_TRUE(Root().CameraHandler().CameraGlowEffect());
  EXPECT_EQ(Scenes::FindNode("GlowButton")->Scale().x, 1.3f);

  const Ref<InGameManager> first = Root();
  Drive().Tap("RestartButton");
  // The reference turns false once the first manager is destroyed. Instance is tested before Root
  // is used, because between the two scenes there may be no manager to ask.
  Drive().Until([&] { return !first && InGameManager::Instance() && Root().IngInGame(); });
  EXPECT_TRUE(Scenes::IsLoaded(kDeveloperSceneName));
}

TEST_F(DeveloperScene, TheOlderStickPoolDressesItsSticks) {
  StickManager& pool = Root().StickManager();
  pool.ManagerInit();
  const auto sticks = pool.GetNode().FindAllBelow<Stick>();
  ASSERT_EQ(sticks.size(), 2);
  EXPECT_EQ(sticks[1]->StickSpeed(), Field().InGameStickCenter().GetStick()->StickSpeed());

  AccLevelPerData level;
  // The fraction of the bonus is dropped: 12.7 adds 12 points. Equipping null further down takes
  // the bonus away again.
  level.bonus_score = 12.7;
  const AccItemData& charm = *Game().DataManager().GetAccData(20003);
  pool.EquipAcc(&charm, &level);
  EXPECT_EQ(Field().ScoreCenter().PlusScore(), 12);
  EXPECT_EQ(sticks[1]->TextureTransform->FindAllBelow<SpriteRenderer>().at(1)->sprite->name, charm.prefab_sprite_name);
  pool.EquipAcc(nullptr, nullptr);
  EXPECT_EQ(Field().ScoreCenter().PlusScore(), 0);
}

TEST_F(DeveloperScene, SpriteFoodsOfBothShapesAreCaughtOrKnockedAwayAndComeBack) {
  Stick& stick = *Field().InGameStickCenter().GetStick();
  stick.m_bisMine = true;
  // Builds the hit by hand instead of casting for it, so the result depends on where the food was
  // placed relative to the origin. A caught food is returned, a missed one gives null.
  const auto examine = [&](Food& food) {
    return stick.ExamineSpriteFood({food.GetNode().FindBelow<Collider>(), {0, 0}, 0.5f});
  };
  // The same hit at the centre rates 0 for the first shape and 100 for the second. Both rounds
  // share one scene, so the second also proves that the first left nothing behind.
  for (const auto& [prefab, percentAtCentre] : {std::pair{"Food", 0}, {"RectFood", 100}}) {
    SCOPED_TRACE(prefab);
    const auto volley = MakeVolley(prefab);
    ASSERT_EQ(volley.size(), kVolleySize);
    // Taking the volley empties the pool, so a second call finds nothing until foods are given
    // back.
    EXPECT_TRUE(Root().FoodManager().GetFood().empty());

    // A food 1.04 above the hit point is out of reach for both shapes.
    Food& missed = Throw(*volley[0], {0, 1.04f}, Vec2(0));
    Fever().GetAmorFatiUnit(missed);
    EXPECT_EQ(missed.eAmorFati, AMORFATI_1) << "it is free again on the second round";
    EXPECT_EQ(examine(missed), nullptr);
    EXPECT_TRUE(missed.IsMiss && Scenes::Find<HitEffect_Sad>());
    missed.GetNode().Get<RigidBody>().SetVelocity({0, 20});

    Food& caught = Throw(*volley[1], {0, 0}, Vec2(0));
    ASSERT_EQ(examine(caught), &caught);
    EXPECT_EQ(caught.catchPercent, percentAtCentre);
    Field().CanStab = true;
    Field().ShootStick();
    // The food becomes a child of the stick before it is told that it is caught, so it moves along
    // with the stick from then on.
    caught.GetNode().SetParent(stick.GetNode(), Node::Keep::LocalPose);
    caught.toCatch(stick.GetNode().FindBelow<Cather>()->GetNode());
    Drive().Until([] { return bool(Scenes::Find<HitEffect_Smile>()); }, "the praise", 1);

    const SpriteRenderer& body = missed.GetNode().Child("Texture/Body").Get<SpriteRenderer>();
    // Three stages are awaited in turn: the missed food ends its blinking in grey, both foods
    // become free, and by then the flags and the white colour must be restored for the next throw.
    Drive().Until([&] { return body.material.color == missed.GrayScaleMat.color; }, "the end of its blinking", 1);
    Drive().Until([&] { return !missed.IsUsing && !caught.IsUsing; }, "their return", 8);
    EXPECT_FALSE(missed.IsMiss || caught.m_bToCatch);
    EXPECT_EQ(body.material.color, Color::White());

    // The next round makes its own.
    for (const int i : {2, 3, 4}) Root().FoodManager().ReceiveFood(*volley[i]);
    // Two foods came back by themselves and three were handed back above, which makes a full
    // volley of five.
    EXPECT_EQ(Root().FoodManager().GetFood().size(), kVolleySize);
  }
}

TEST_F(DeveloperScene, TheBlackHoleSwallowsSpriteFoods) {
  const auto volley = MakeVolley();
  // This food is already marked as missed when the fever begins; the black hole must still claim
  // it and clear the mark.
  Throw(*volley[0], {9, 5}, Vec2(0)).Miss({8, 5});
  Fever().MustActiveAmorFati();
  EXPECT_TRUE(volley[0]->InBlackHall && !volley[0]->IsMiss);
  // The second food skips Throw, and so the list of used foods, and is shot at the hole directly
  // from below. Both gulps together must score 200.
  volley[1]->GetNode().SetWorldPosition({0, -9});
  volley[1]->BlackHallShoot({0, 30});
  Drive().Until([&] { return !volley[0]->IsUsing && !volley[1]->IsUsing; }, "both gulps", 2);
  EXPECT_EQ(Field().ScoreCenter().CurrentScore(), 200);
}

}  // namespace
}  // namespace skewer
