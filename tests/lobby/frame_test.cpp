/*
 * Drives the frame around the lobby's screens: the bottom buttons, the popups they open, the
 * backgrounds, the red dots and the change of language. Tests start in the lobby, tap nodes by
 * name or play short scripts, and compare what is shown with the game's data. The helpers report
 * sibling indices, so the order of the children under a parent has to agree with the enumerations
 * and popups they are compared with. The backdrop at the end is tested alone, without the lobby.
 */
#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "framework/language/language_manager.h"
#include "framework/language/localize.h"
#include "lobby/frame/lobby_background.h"
#include "lobby/frame/lobby_panel.h"
#include "lobby/main_popups/store_main_popup.h"
#include "platform/ui.h"
#include "player/belongings.h"
#include "player/mission_manager.h"
#include "player/user_manager.h"
#include "support/game_test.h"

namespace skewer {
namespace {

// Local play is the default here. A test that needs the other mode changes the option before it
// starts the lobby.
class LobbyFrame : public GameTest {
 protected:
  LobbyFrame() { options.local = true; }

  // Returns a list and not one index, so two backgrounds showing at once would fail a comparison
  // with a single mode.
  static std::vector<int> ShownBackgrounds() {
    std::vector<int> shown;
    for (const Node* background : Lobby().m_backgroundTR->Children()) {
      if (background->IsActive()) shown.push_back(background->SiblingIndex());
    }
    return shown;
  }
  static std::vector<int> MarkedButtons() {
    std::vector<int> marked;
    for (const auto& button : Lobby().UILobbyBottom().m_UIMainBtn) {
      if (button->m_TapOnTR->IsActive()) marked.push_back(button->GetNode().SiblingIndex());
    }
    return marked;
  }
};

using testing::ElementsAre;

TEST_F(LobbyFrame, OneMainPopupShowsAtATimeAndTheStoreLeadsBackToTheOneBefore) {
  StartInLobby();
  for (const char* button : {"StoreMenu", "FridgeMenu", "RankingMenu", "PlayMenu", "MissionMenu"}) {
    Drive().Tap(button);
    const auto shown = Scenes::FindAll<UILobbyMainPopUpBase>();
    ASSERT_EQ(shown.size(), 1u) << button;
    // Button and popup are matched by their place among their siblings, so moving one without the
    // other breaks this.
    EXPECT_THAT(MarkedButtons(), ElementsAre(shown[0]->GetNode().SiblingIndex())) << button;
  }

  // The loop ended on the missions, so these are what the store has to lead back to, even after
  // its own button is tapped once more.
  Play("tap GoldButton/PlusButton\nuntil StorePopup");
  EXPECT_THAT(MarkedButtons(), ElementsAre(LobbyMainButton::Store));
  // Showing the store again does not make it its own predecessor.
  Play("tap StoreMenu\nback");
  EXPECT_TRUE(Drive().IsVisible("MissionPopup"));
  EXPECT_THAT(MarkedButtons(), ElementsAre(LobbyMainButton::Mission));
}

TEST_F(LobbyFrame, AJumpBringsTheStoreSectionIntoViewAndLocksScrollingMeanwhile) {
  StartInLobby().Tap("StoreMenu");
  UILobbyMainPopUpStore& store = *Lobby().UILobbyMainPopUp().StorePopup;
  const auto& scroll = store.m_scrollViewTR->Get<ui::ScrollView>();
  const Rect view = store.m_scrollViewTR->WorldRect();
  for (const int section : {3, 1, 2, 0}) {
    // While the content is moving, a drag would work against it; scrolling is therefore locked at
    // once and released when the move is over.
    store.MoveContent(section);
    EXPECT_FALSE(scroll.horizontal);
    Drive().Wait(store.m_LerpMoveLength + 0.1f);
    EXPECT_TRUE(scroll.horizontal);

    const float contentEnd = store.m_contentTR->WorldRect().max.x;
    // Section 0 begins where the content does, so the content's own left edge is used for it.
    const float start = (section == 0 ? *store.m_contentTR : store.m_contentTR->Child(section)).WorldRect().min.x;
    // A section near the end cannot reach the left edge without baring empty space on the right.
    // Either the section starts at the view's left edge or the content ends at its right edge,
    // within half a unit.
    EXPECT_GE(contentEnd, view.max.x - 0.5f) << section;
    EXPECT_TRUE(std::abs(start - view.min.x) < 0.5f || std::abs(contentEnd - view.max.x) < 0.5f) << section;
  }
}

TEST_F(LobbyFrame, AfterAMatchItOpensOnThatModesMapsUntilAnotherButtonIsTapped) {
  StartInLobby();
  EXPECT_THAT(ShownBackgrounds(), ElementsAre(GM_SINGLE));

  // Leaves the two fields as they are after a match. Loading the lobby uses up the flag, so a
  // later visit opens normally.
  Game().PREV_GAME_MODE = GM_MATCH_AGILITY;
  Game().m_bReturnSelectMap = true;
  Scenes::Load(kLobbySceneName);
  Drive().Until("GameModeSubSelectPanel");
  EXPECT_FALSE(Game().m_bReturnSelectMap);
  EXPECT_THAT(ShownBackgrounds(), ElementsAre(GM_MATCH_AGILITY));

  Play("wait 1\ntap MissionMenu");
  EXPECT_EQ(Game().GAME_MODE, GM_SINGLE);
  EXPECT_THAT(ShownBackgrounds(), ElementsAre(GM_SINGLE));
}

TEST_F(LobbyFrame, TheScreenBehindTheSettingsFollowsANewLanguage) {
  options.local = false;
  StartInLobby();
  const DataManager& tables = Game().DataManager();
  const std::pair<const char*, std::string> screens[] = {
      {"AgilityMode", "name_lobby_agility"},
      {"MissionMenu", tables.serializableMissionData.datas[0].textcode_name},
      {"FridgeMenu", tables.GetItemData(FirstItemId(IT_STICK))->textcode_name},
      {"StoreMenu", tables.serializableInAppPackageData.InAppPackageDatas[0].textcode_name}};
  for (const auto& [button, textKey] : screens) {
    // Going back to English before the tap makes the screen open in one language and change while
    // it is showing. The expected text is looked up after the change and is therefore Russian.
    LanguageManager::Instance()->ChangeLanguage(ENG);
    Drive().Tap(button);
    LanguageManager::Instance()->ChangeLanguage(RUSSIA);
    EXPECT_TRUE(Drive().Shows(Localize(textKey))) << button;
  }
}

TEST_F(LobbyFrame, TheFridgeDotIgnoresAFoodThatNoScreenDisplays) {
  StartInLobby();
  // The test changes the items behind the screen's back, so the dot has to be worked out again
  // before it is read.
  const auto isLit = [this] {
    Lobby().UILobbyBottom().SetUpRedDotRefrigeratorMenuBtn();
    return Drive().IsVisible("FridgeMenu/LedDot");
  };
  // Clears the marks on what the player owns from the start; otherwise the dot would be lit
  // whatever is granted below.
  for (const EITEM_TYPE kind : {IT_STICK, IT_ACC, IT_GAS, IT_FOOD, IT_SKILL}) {
    for (const OwnedItem& item : Game().UserManager().ItemList(kind)->userItemDataList) item->newItem = false;
  }
  EXPECT_FALSE(isLit());

  const auto& foods = Game().DataManager().serializeableFoodItemDatas.datas;
  // This food has no card that could be tapped to clear its mark, so a dot lit for it would stay
  // on.
  belongings::Grant(FindRow(foods, &FoodItemData::is_display, false)->id, 1);
  EXPECT_FALSE(isLit());
  belongings::Grant(FindRows(foods, &FoodItemData::is_display, true).back()->id, 1);
  EXPECT_TRUE(isLit());
}

TEST_F(LobbyFrame, TheMissionDotLightsAsSoonAsAMissionIsComplete) {
  options.local = false;
  StartInLobby();
  EXPECT_FALSE(Drive().IsVisible("MissionMenu/LedDot"));
  // No time passes between the progress and the check, so the dot has to be lit by the mission
  // itself and not by reopening the lobby.
  MissionManager::Instance()->CheckMission(kPlayGameMissionId, 1000);
  EXPECT_TRUE(Drive().IsVisible("MissionMenu/LedDot"));
}

using LobbyBackdrop = EngineTest;

// The alpha runs between 0.8 and 0.5 at 0.3 a second. After 0.25 seconds it is 0.8 - 0.075 =
// 0.725, and after 0.95 it is 0.515. It turns at 1 second and has climbed to 0.575 at 1.25. The
// reversed one starts at 0.5, so the two add up to 1.3 throughout.
TEST_F(LobbyBackdrop, ItsAlphaSweepsDownFirstOrReversedUp) {
  std::vector<Ref<ui::Image>> images;
  Build([&](Node& root) {
    for (const bool reverse : {false, true}) {
      const auto image = ui::Builder(root).Canvas("Canvas").Image("Backdrop", "white");
      image.Add<UILobbyBackground>().m_bReverse = reverse;
      images.push_back(image);
    }
  });
  for (const auto& [seconds, alpha] : {std::pair{0.25f, 0.725f}, {0.7f, 0.515f}, {0.3f, 0.575f}}) {
    driver.Wait(seconds);
    EXPECT_NEAR(images[0]->color.a, alpha, 0.015f);
    EXPECT_NEAR(images[1]->color.a, 1.3f - alpha, 0.015f);
  }
}

}  // namespace
}  // namespace skewer
