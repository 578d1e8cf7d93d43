/*
 * Checks how the game starts, how it loads scenes and how it answers the back key. StartUp drives
 * the game from its first scene on local data, while Loading and BackKey work on the managers with
 * small scenes of their own. The loading tests steer progress by writing the counters and the
 * progress value that the loader waits for. The back key tests let each callback add its mark to
 * one string, which then shows what ran and in which order.
 */
#include "data/data_manager.h"
#include "framework/back_key/input_manager.h"
#include "framework/dormant/exit.h"
#include "framework/loading/loading_scene_ctrl.h"
#include "framework/sound/sound_manager.h"
#include "platform/audio.h"
#include "platform/preferences.h"
#include "player/user_manager.h"
#include "scenes/game.h"
#include "support/game_test.h"
#include "support/managers_test.h"

namespace skewer {
namespace {

using testing::ElementsAre;

class StartUp : public GameTest {
 protected:
  StartUp() { options.local = true; }
};

TEST_F(StartUp, TheSplashPlaysToItsEndAndLeadsToTheTitle) {
  // The splash must still be up at 1.5 and gone at most 2 later, which bounds its length from both
  // sides.
  Start().Wait(1.5f);
  EXPECT_EQ(Scenes::ActiveName(), "SplashScene");
  Drive().Until("TitleScene", 2);
  EXPECT_FALSE(Game().m_bIsUseBackendData);
}

TEST_F(StartUp, TheLanguageIsTheStoredOneOrTheSystemsAndEnglishForAStranger) {
  options.language = "ja";
  StartAtTitle();
  EXPECT_EQ(Game().LANGUEGE(), JAP);
  // Changing to the language already in use reports false.
  EXPECT_FALSE(Game().ChangeLanguege(JAP));
  // The system language is still "ja" here, so these results also show that a stored number goes
  // before it.
  for (const auto& [stored, expected] : {std::pair{14, ENG}, {39, VIETNAM}}) {
    Preferences::SetInt("Language", stored);
    StartAtTitle();
    EXPECT_EQ(Game().LANGUEGE(), expected);
  }
}

TEST_F(StartUp, ARestartKeepsTheFirstManagersAndEndsAPauseAnAlarmAndABlockedBackKey) {
  StartAtTitle();
  // Kept to compare identity later: after the restart the search must find exactly one manager,
  // and it must be this one.
  const Ref<GameManager> first = GameManager::Instance();
  Game().GAME_MODE = GM_MATCH_SKILL;
  Game().SetPause(true);
  Game().InputManager().SetCantCallBack(true);
  Game().SoundManager().PlayEffectSound("Warning", true);

  Game().Restart_APP();
  Drive().RunFrames(2);
  EXPECT_FALSE(Game().SoundManager().m_effectSoundSource->Clip());
  EXPECT_THAT(Scenes::FindAll<GameManager>(Search::All), ElementsAre(first));
  // The game mode outlives the restart, while the pause, the looping alarm and the block on the
  // back key do not.
  EXPECT_EQ(Game().GAME_MODE, GM_MATCH_SKILL);
  EXPECT_TRUE(Game().DataManager().m_bIsLoadInGameData);
  EXPECT_EQ(Time::Scale(), 1);
  // A key that was still blocked would do nothing, and the dialog with QuitButton would never
  // come.
  Play("back\nuntil QuitButton");
}

class Loading : public ManagersTest {
 protected:
  Loading() {
    // The loader's state is static and would otherwise carry over from the test before.
    LoadingSceneCtrl::ResetStatics();
    RegisterScenes();
    Scenes::Register("Target", [](Node&) {});
  }

  // Looks the controller up anew each time, so it can be used only while the loading scene is
  // there.
  static float Fill() { return Scenes::Find<LoadingSceneCtrl>()->m_progressBar->fillAmount; }
};

TEST_F(Loading, ATitleLoadWithLocalRecordsCompletesAndAnnouncesItOnce) {
  int announced = 0;
  // Adds 1 for each announcement made while LoadingScene is loaded: 0 would mean none came at that
  // time, and 2 a repeat.
  LoadingSceneCtrl::OnLoadedLoadingScene.Subscribe(scope, [&] { announced += Scenes::IsLoaded("LoadingScene"); });
  LoadingSceneCtrl::LoadScene("Target");
  driver.Until("Target", 1.2f);
  EXPECT_EQ(announced, 1);
  EXPECT_FALSE(LoadingSceneCtrl::Title_Loading);
  EXPECT_FALSE(Scenes::IsLoaded("LoadingScene"));
}

TEST_F(Loading, ATitleLoadWithTheBackendWaitsForEveryTableAndRecord) {
  Game().m_bIsUseBackendData = true;
  DataManager& tables = Game().DataManager();
  tables.m_maxLoadingCount = 23;
  tables.m_curLoadingCount = 12;
  LoadingSceneCtrl::LoadScene("Target");
  driver.Wait(2);
  EXPECT_NEAR(Fill(), 0.309, 0.001);

  tables.m_curLoadingCount = 23;
  // All 23 tables are in, but the records stand at 18 and need 19. One missing record is enough to
  // hold the load.
  Game().UserManager().m_curLoadingCount = 18;
  driver.Wait(3);
  EXPECT_FALSE(Scenes::IsLoaded("Target"));
  Game().UserManager().m_curLoadingCount = 19;
  driver.Until("Target", 1.2f);
}

TEST_F(Loading, AnAdditiveLoadWaitsForTheGameWithItsDotsRunningAndLeavesTheSceneBeneath) {
  Build([](Node&) {});
  LoadingSceneCtrl::Title_Loading = false;
  LoadingSceneCtrl::LoadScene("Target", LoadSceneMode::Additive);
  std::vector<long> dots;
  for (int frame = 0; frame < 48; ++frame) {
    driver.RunFrames();
    const long shown = std::ranges::count(Scenes::Find<LoadingSceneCtrl>()->m_loadingText->text, '.');
    // Notes a count only when it changes, so the list does not depend on how many frames each text
    // stays.
    if (dots.empty() || dots.back() != shown) dots.push_back(shown);
  }
  // The 48 frames may hold more than one round of the dots; the first seven entries are one round
  // and its return to none.
  dots.resize(7);
  EXPECT_THAT(dots, ElementsAre(0, 1, 2, 3, 4, 5, 0));
  // The back key must not bring up the exit dialog while loading.
  driver.Back();
  driver.Wait(2);
  EXPECT_FALSE(driver.IsVisible("QuitButton"));
  EXPECT_FALSE(Scenes::IsLoaded("Target"));

  // This load waits for the game's own progress and not for the table and record counters. At 1 it
  // may finish.
  LoadingSceneCtrl::InGameProgrss = 1;
  driver.Until("Target", 1.2f);
  EXPECT_TRUE(Scenes::IsLoaded("Test"));
  EXPECT_FALSE(Scenes::IsLoaded("LoadingScene"));
}

class BackKey : public ManagersTest {
 protected:
  // An entry without an owner of its own belongs to the test's scope and so lives as long as the
  // test.
  void Add(const std::string& name, const std::string& mark, int depth, Owner owner = nullptr) {
    Game().InputManager().AddCallBack(name, {owner ? owner : Owner(scope), [this, mark] { ran += mark; }}, depth);
  }

  std::string ran;
};

TEST_F(BackKey, RunsTheNewestLivingEntryOnceWhateverItsDepth) {
  Add("First", "1", 9);
  Add("Second", "2", 1);
  // The name is taken already, so this entry is ignored and the first one stays.
  Add("First", "duplicate", 9);
  Add("Removed", "removed", 1);
  Game().InputManager().RemoveCallBack("Removed");
  {
    // Its scope ends with the block, so the entry has no living owner when the key is pressed and
    // must be passed over.
    const Scope gone;
    Add("Orphan", "orphan", 1, gone);
  }
  Game().InputManager().SetCantCallBack(true);
  // A blocked press runs nothing and uses nothing up: both entries are still there below. "Second"
  // then goes first as the newest, although its depth is 1 against 9, giving "21".
  driver.Back();
  EXPECT_EQ(ran, "");

  Game().InputManager().SetCantCallBack(false);
  driver.Back();
  driver.Back();
  EXPECT_EQ(ran, "21");
  EXPECT_FALSE(driver.IsVisible("QuitButton"));
}

TEST_F(BackKey, TheBottomEntryOpensAndClosesTheExitDialog) {
  Add("Popup", "popup", 1);
  // Drops the popup but keeps the bottom entry, which from then on opens and closes the dialog in
  // turn.
  Game().InputManager().ClearCallBackFuncList();
  for (const bool open : {true, false, true}) {
    driver.Back();
    EXPECT_EQ(driver.IsVisible("QuitButton"), open);
  }
  EXPECT_EQ(ran, "");

  // A popup that opened behind the dialog is next, not the dialog again.
  Add("Popup", "popup", 1);
  driver.Tap("StayButton");
  driver.Back();
  EXPECT_EQ(ran, "popup");

  // With the popup used up the dialog is next again. Opening it is not yet a request to quit; only
  // its button is.
  driver.Back();
  EXPECT_FALSE(driver.GetEngine().IsQuitRequested());
  driver.Tap("QuitButton");
  EXPECT_TRUE(driver.GetEngine().IsQuitRequested());
}

TEST_F(BackKey, TheOlderComponentQuitsWithoutAsking) {
  Build([](Node& root) { ui::Builder(root.AddChild("Exit")).With<Exit>().With<CallBackManager>(); });
  EXPECT_FALSE(driver.GetEngine().IsQuitRequested());
  driver.Back();
  EXPECT_TRUE(driver.GetEngine().IsQuitRequested());
}

}  // namespace
}  // namespace skewer
