// What the live classes of the in-game scene can do, but no shipped screen asks of them.

#include <set>

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "gameplay/dormant/stage_throw_pattern_data.h"
#include "gameplay/field/stage_controller.h"
#include "gameplay/food/charater_bomb.h"
#include "gameplay/food/food_center.h"
#include "gameplay/food/food_manager.h"
#include "gameplay/food/new_food.h"
#include "gameplay/hud/hit_effects.h"
#include "gameplay/hud/in_game_resource_manager.h"
#include "gameplay/hud/in_game_ui.h"
#include "gameplay/hud/stab_effect_ui.h"
#include "gameplay/hud/ui_in_game_manager.h"
#include "gameplay/score/score_and_combo_manager.h"
#include "gameplay/stage_look/stage_back_ground_effect.h"
#include "gameplay/stick/in_game_stick_center.h"
#include "gameplay/stick/stick.h"
#include "platform/graphics.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "player/user_manager.h"
#include "support/in_game_test.h"

namespace skewer {
namespace {

// Loads the game and stops the volleys, so that the foods in the air are those a test asks for.
class SpareOperations : public InGameTest {
 protected:
  SpareOperations() {
    LoadGame();
    StopVolleys();
  }
};

// A best must be beaten, not equalled: the first 100 points bring the combo to 1, the same as the
// record. The second bring it to 2, while 200 points still fall short of 210. The result then adds
// the plus score of 10, and 220 passes the record.
TEST_F(SpareOperations, TheAllTimeBestsAreOnlyRenewedByBeatingThem) {
  UserMatchData& record = Game().UserManager().m_UserMatchData;
  record.maxScore = 210;
  record.maxCombo = 1;
  ScoreAndComboManager& score = Field().ScoreCenter();
  // Has to run after the record is written, so that the comparison starts from these values.
  score.ManagerInit();

  score.AddScore(100);
  EXPECT_FALSE(score.ReneWalScore() || score.ReneWalBestCombo());
  score.AddScore(100);
  EXPECT_TRUE(score.ReneWalBestCombo());
  EXPECT_FALSE(score.ReneWalScore());

  score.m_iPlusScore = 10;
  Root().InGameResult();
  EXPECT_TRUE(score.ReneWalScore());
  EXPECT_EQ(score.ScoreData(), 220);
}

// The multiplier covers three foods of the next volley, and the last food is one of them. The
// volley after it is back at scale 1, which shows that the multiplier was used up. A food that was
// let go must get neither the caught nor the missed mark.
TEST_F(SpareOperations, ASizeLastsOneVolleyAndAFoodLetGoIsFreeAndOutOfReach) {
  FoodCenter& foods = Field().FoodCenter();
  foods.SetOnceSizeMultiply(3, 1.5f);
  EXPECT_EQ(foods.GetFood().back()->GetNode().Scale(), Vec2(1.5f));
  EXPECT_EQ(foods.GetFood().front()->GetNode().Scale(), Vec2(1));

  NewFood& food = HangFood({0, 0});
  food.ReleseProperties();
  Stab();
  EXPECT_FALSE(food.m_bIngUse || food.m_bCatched || food.IsMiss);
}

TEST_F(SpareOperations, TheOlderCatchTestSetsOffTheBombWithinItsReach) {
  CharaterBomb& bomb = Root().FoodManager().Bomb();
  bomb.Shoot(Vec2(0));
  Stick& stick = *Field().InGameStickCenter().GetStick();
  // The reach includes its limit: a hit 0.1 beyond m_fminDest is ignored and one exactly at it
  // sets off the bomb. The distant hit goes first, because the other one ends the game.
  stick.ExamineSpriteFood({bomb.GetNode().FindBelow<Collider>(), {0, 0}, stick.m_fminDest + 0.1f});
  EXPECT_EQ(Root().GAME_STATE, GAME_STATE_RUN);
  stick.ExamineSpriteFood({bomb.GetNode().FindBelow<Collider>(), {0, 0}, stick.m_fminDest});
  EXPECT_EQ(Root().GAME_STATE, GAME_STATE_BOOM);
}

TEST_F(SpareOperations, AFieldsEffectsComeAndGo) {
  StageController& field = Root().PlayerStage();
  field.ShowBlindParticle();
  Drive().Wait(0.2f);
  const ParticleSystem& smoke = field.GetNode().Child("Effect/Smoke").Get<ParticleSystem>();
  EXPECT_GT(smoke.ParticleCount(), 0);
  field.ReleaseBlindParticle();
  EXPECT_FALSE(smoke.IsRunning());

  field.ReverseCamera();
  // The volleys are stopped, so their handler is called directly. It has to turn the reversed
  // camera back, which shows in a positive size.
  Field().HandlerOnThrowFoods();
  EXPECT_GT(Camera::Main()->orthographicSize, 0);

  StageBackGroundEffect& scenery = Field().BackGroundEffect();
  scenery.ActiveFallBackGround();
  EXPECT_TRUE(scenery.m_FallBackGround->IsActive());
  scenery.ManagerReset();
  EXPECT_FALSE(scenery.m_FallBackGround->IsActive());
}

TEST_F(SpareOperations, AFieldHandedToTheBotPlaysByItself) {
  StageController& other = Root().OpponentStage();
  other.GetNode().SetActive(true);
  // This field needs a food to throw before the bot can play on it. For two seconds nothing may
  // happen, which shows that the bot starts the play and not the active field.
  other.Stage().FoodCenter().SetThrowItemData(*Game().DataManager().GetFoodData(40000));
  Drive().Wait(2);
  EXPECT_EQ(FoodsInUse(), 0);
  other.SetBotCtrl();
  Drive().Until([&] { return other.Stage().IsFire; }, "the bot's shot", 5);
}

TEST_F(SpareOperations, TheHudChangesItsLanguageAndKeepsItsCountsWhenInitialisedAgain) {
  InGameUI& hud = Root().UI().InGame();
  // The score is added before the second initialisation, so a HUD that started over from zero
  // would fail to show "1,200".
  Field().ScoreCenter().AddScore(1200);
  hud.On_GameInitalizeInGameUI();
  hud.SetLanguage(KOR);
  Drive().Expect("1,200");
  // Searches inactive nodes as well, since the banner need not be showing for its picture to
  // follow the language.
  EXPECT_EQ(Scenes::FindNodes("Banner/Word", Search::All).at(0)->Get<ui::Image>().sprite->name, "party_word_ko");

  InGameResourceManager& pictures = *InGameResourceManager::Instance();
  EXPECT_TRUE(pictures.GetUISprite("digit_0"));
  // Once the atlas is released, looking up the same name finds no sprite.
  pictures.CurrentAtlasRelease();
  EXPECT_FALSE(pictures.GetUISprite("digit_0"));
}

TEST_F(SpareOperations, ASecondCanvasManagerDestroysItself) {
  const Ref<UIInGameManager> first = UIInGameManager::Instance();
  const Ref<UIInGameManager> second = Root().GetNode().AddChild("Second").Add<UIInGameManager>();
  // The second manager is given two frames to remove itself. The Ref to it then reads as empty,
  // while the instance is still the first one.
  Drive().RunFrames(2);
  EXPECT_FALSE(second);
  EXPECT_EQ(UIInGameManager::Instance(), first);
}

TEST_F(SpareOperations, TheOlderFadesClearAMissAway) {
  StabEffectUI& effects = *Scenes::Find<StabEffectUI>();
  HitEffect_Sad& miss = *Scenes::FindAll<HitEffect_Sad>(Search::All).at(0);
  // A long display time keeps the effect from being hidden by its own timer, so the fade started
  // below is what ends it.
  miss.m_fActiveTime = 10;
  effects.MissEffectActive(Vec2(0));
  const auto images = miss.GetNode().FindAllBelow<ui::Image>();
  const Ref<ui::Image> other = Scenes::FindNode("GuidLine")->Get<ui::Image>();
  miss.StartRoutine(miss.MissTextEffect(images.at(0), images.at(1)));
  effects.StartRoutine(effects.hideMissEffect(other));

  Drive().Wait(0.5f);
  // The fades run evenly over one second: half of the alpha is left after 0.5 seconds, and by 1.1
  // seconds the miss has been switched off and is free again.
  for (const auto& image : {images[0], images[1], other}) EXPECT_NEAR(image->color.a, 0.5f, 0.05f);
  Drive().Wait(0.6f);
  EXPECT_FALSE(miss.CheckUsing() || miss.GetNode().IsActive());
}

TEST_F(SpareOperations, ChangingSceneLeavesForTheLobby) {
  Root().ChagneScene();
  // The state changes at once, while the lobby takes some frames to load. By then the game
  // manager's instance must be gone.
  EXPECT_EQ(Root().GAME_STATE, GAME_STATE_NONE);
  Drive().Until("LobbyScene");
  EXPECT_FALSE(InGameManager::Instance());
}

TEST_F(SpareOperations, AThrowPatternDrawsOnlyTheLaunchersItNames) {
  StageThrowPatternData pattern;
  pattern.m_CheckThrow = {false, true, false, true};
  pattern.SetThrowPatternData();
  std::set<int> drawn;
  // Launchers 1 and 3 are enabled. If both are equally likely, the chance that thirty draws miss
  // one of them is about 1 in 500 million.
  for (int i = 0; i < 30; ++i) drawn.insert(pattern.GetRandomIndex());
  EXPECT_THAT(drawn, testing::ElementsAre(1, 3));
}

}  // namespace
}  // namespace skewer
