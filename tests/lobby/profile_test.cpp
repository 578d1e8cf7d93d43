/*
 * Checks the nickname rule by itself, then runs the game through scripted taps, typing and waits
 * to test the profile, settings, book and tutorial screens. Settings such as options.local, the
 * issuer key and the platform take effect at a start, so the tests set them before the start that
 * needs them. Tests read and write the same live player data as the screens, and a popup shows a
 * change once it is opened again. Scripts run on from wherever the last one left the lobby, so
 * their closing "back" steps matter.
 */
#include "app/road_to_lobby.h"
#include "base/files.h"
#include "base/json.h"
#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "framework/language/language_manager.h"
#include "framework/language/localize.h"
#include "framework/sound/bgm_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/utils_class.h"
#include "lobby/book/book_popup.h"
#include "lobby/cards/custom_card.h"
#include "lobby/cards/icon_card.h"
#include "lobby/frame/lobby_panel.h"
#include "lobby/profile/nickname.h"
#include "lobby/settings/open_tool_tip.h"
#include "lobby/settings/option_popup.h"
#include "lobby/tutorial/tutorial_canvas.h"
#include "platform/application.h"
#include "platform/audio.h"
#include "platform/game_service.h"
#include "platform/headless/inspection.h"
#include "platform/ui.h"
#include "player/belongings.h"
#include "player/user_manager.h"
#include "protocol/identity_token.h"
#include "server/operator.h"
#include "server_support/caller.h"
#include "services/backend/back_end_federation_auth.h"
#include "services/backend/back_end_manager.h"
#include "support/game_test.h"

namespace skewer {
namespace {

// Looked up on each call rather than kept, so a test that starts the game again does not hold a
// reference from the earlier run.
UserInfoData& Profile() { return Game().UserManager().m_UserInfoData; }

TEST(Nickname, FollowsTheRule) {
  // The limit is ten, counted as in UTF-16, where this emoji takes two units: five emoji make 10
  // and pass, and one more letter makes 11 and fails. Counting characters would let that sixth one
  // through.
  for (const char* name : {"a", "0123456789", "a_[b]^`\\", "꼬치왕", "Шеф", "🍢🍢🍢🍢🍢"}) {
    EXPECT_TRUE(nickname::IsValid(name)) << name;
  }
  // Past ASCII, what the server refuses too: a blank, a joiner, a direction mark, a control.
  for (const char* name : {"", "0123456789a", "🍢🍢🍢🍢🍢a", "a b", "a-b", "a.", "/", "a:", "@a", "{", "a~", "<b>",
                           "a\u3000b", "a\u200db", "\u202ea", "a\x7f"}) {
    EXPECT_FALSE(nickname::IsValid(name)) << name;
  }
}

// The hint under the field must tell the rule that the field keeps, in every language.
TEST(Nickname, TheHintNamesTheSignsThatTheRuleTakes) {
  std::string accepted;
  for (char c = '!'; c <= '~'; ++c) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && nickname::IsValid(std::string("a") + c)) accepted += c;
  }
  // These are the six ASCII signs between 'Z' and 'a', so the rule takes the whole run from 'A' to
  // 'z' plus the digits. The neighbours '/', ':', '@' and '{' fall just outside.
  EXPECT_EQ(accepted, "[\\]^_`");
  const Json table = Json::Parse(ReadFile(SourcePath("assets/Data/Localize/LocalizeData.json")).value());
  const Json* row = nullptr;
  for (const Json& each : table.At("LocalizeDatas").AsArray()) {
    if (each.At("key").AsString() == "ui_nickname_rule") row = &each;
  }
  ASSERT_TRUE(row);
  for (const char* language : {"text_kor", "text_eng", "text_jpn", "text_rus"}) {
    SCOPED_TRACE(language);
    const std::string hint = row->At(language).AsString();
    // The hint's first line names the signs that are taken, the rest those that are refused. With
    // no line break, find gives npos and the whole hint counts as allowed.
    const std::string allowed = hint.substr(0, hint.find('\n')), refused = hint.substr(allowed.size());
    for (const char c : accepted) EXPECT_NE(allowed.find(c), std::string::npos) << c;
    for (const char c : refused) {
      // Keeps to printable ASCII signs. Bytes of Korean or Russian letters drop out whether char
      // is signed (below ' ') or unsigned (above '~').
      if (c > ' ' && c <= '~' && !std::isalnum(static_cast<unsigned char>(c))) {
        EXPECT_FALSE(nickname::IsValid(std::string("a") + c)) << c;
      }
    }
  }
}

class LobbyProfile : public GameTest {
 protected:
  // By another player of the same server.
  static void Take(const std::string& name) {
    // Needs a running server, so a test calls this after its start. A failed ASSERT leaves only
    // this function, and the test itself goes on.
    test::Caller rival(ServerAddress{.url = Application::ServerUrl()});
    ASSERT_EQ(rival(calls::SignUp{"rival@example.com", "a long password"}).Error(), "");
    ASSERT_EQ(rival(calls::UpdateNickname{name}).Error(), "");
  }

  void TapToStep(int step) {
    while (Scenes::Find<TutorialCanvas>()->CurrentStep() < step) Drive().Tap("TutorialNext");
  }

  void ExpectEverythingFits() {
    // Gives the screen time to settle before measuring. Only labels visible now are measured, so
    // the caller opens the screen first.
    Drive().Wait(0.4f);
    for (const ui::Label* label : inspection::VisibleLabels()) EXPECT_FALSE(label->Overflows()) << label->text;
  }
};

class LobbyProfileInMode : public LobbyProfile, public testing::WithParamInterface<bool> {
 protected:
  // Set in the constructor, before the test body starts the game.
  LobbyProfileInMode() { options.local = GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(, LobbyProfileInMode, testing::Bool(),
                         [](auto info) { return info.param ? "Local" : "Backend"; });

// Until the tutorial has asked for a name, the account's first nickname is an id, which no screen shows.
TEST_F(LobbyProfile, ANewGuestsMadeUpNicknameIsNeverShown) {
  StartAtLobbyDoor();
  const std::string madeUp = Profile().nickname;
  ASSERT_THAT(madeUp, testing::MatchesRegex("[0-9]+-[0-9]+-[0-9A-F-]+"));
  Drive().Wait(0.5f);
  EXPECT_FALSE(Drive().Shows(madeUp));
  EXPECT_TRUE(Drive().Shows(Localize("name_guest")));
  // These have brackets, dashes or digits like a made-up id but not its full shape: "7-11" lacks
  // the third part. They must come back unchanged.
  for (const char* typed : {"Pepper", "a_[b]", "Kim-Lee", "7-11", "꼬치왕"}) {
    EXPECT_EQ(UtilsClass::ShownNickname(typed), typed);
  }
}

TEST_P(LobbyProfileInMode, WhatANewPlayerChoosesIsKeptAfterARestart) {
  StartAtLobbyDoor();
  TapToStep(TutorialCanvas::kNicknameStep);
  // Both attempts are refused, first an empty field and then a dash, and the page stays open with
  // "a-b" still in the field.
  Play("tap OkButton\ntype a-b\ntap OkButton\nwait 0.5");
  ASSERT_TRUE(Drive().IsVisible("NicknamePage"));
  // Two backspaces leave "a". The blank in "n n" does not reach the name, so the result is "ann";
  // "Pep per" becomes "Pepper" below in the same way. Enter confirms like the button.
  Play("key backspace\nkey backspace\ntype n n\nkey enter\nwait 0.5");
  EXPECT_EQ(Profile().nickname, "ann");
  EXPECT_FALSE(Drive().IsVisible("TutorialCanvas"));
  PassWelcome(Drive());

  Play(R"(tap ProfileBadge
          tap NicknameButton
          tap NickNameChangePopup/Panel/OkButton
          type Pep per
          tap NickNameChangePopup/Panel/OkButton
          until NoticeOkButton
          tap NoticeOkButton
          tap IconButton
          tap Icon40001
          back
          expect Pepper
          tap SettingsButton
          tap MusicSwitch
          tap VibrationSwitch
          tap LanguageButton
          tap Russian)");
  EXPECT_EQ(Game().SoundManager().m_bgmSource->Volume(), 1) << "The music goes off with the next track";

  // The second start is the restart: from here on the values must come from what was saved.
  StartAtLobbyDoor();
  EXPECT_FALSE(Drive().IsVisible("TutorialCanvas"));
  PassWelcome(Drive());
  EXPECT_EQ(Scenes::FindNode("UserIcon/Frame/Mask/IconImage")->Get<ui::Image>().sprite,
            Sprites::Get("icon_food_apple"));
  Play("expect Pepper\ntap SettingsButton\nexpect Настройки");
  EXPECT_EQ(Game().SoundManager().m_bgmSource->Volume(), 0);
  for (const auto& [name, on] : {std::pair{"Music", false}, {"Sound", true}, {"Vibration", false}, {"Graphic", true}}) {
    EXPECT_EQ(Drive().IsVisible(std::string(name) + "Switch/Track/On"), on) << name;
  }
  EXPECT_FALSE(Game().BGM().IsVibration());
  // The settings test further down runs as Android and sets the links, and there it can tap these
  // buttons.
  for (const char* button : {"LinkButton", "HomeButton", "MarketButton", "PhotoButton"}) {
    EXPECT_FALSE(Drive().IsVisible(button)) << button;
  }
}

TEST_F(LobbyProfile, TheMatchPageUnfoldsTapByTap) {
  options.local = true;
  StartAtLobbyDoor();
  TapToStep(TutorialCanvas::kMatchStep);
  const std::vector<std::vector<std::string>> expected{{"Rules"},
                                                       {"Agility", "Rules"},
                                                       {"Agility", "Skill", "Rules"},
                                                       {"Agility", "Skill", "Prizes", "Prize"},
                                                       {"Agility", "Skill", "Prizes", "Prize"},
                                                       {"UpgradePage"}};
  // Names are gathered in the order of the path list, so the expected rows must keep that order.
  // The fourth tap changes none of these nodes, hence two equal rows.
  for (const auto& names : expected) {
    std::vector<std::string> shown;
    for (const std::string path : {"Matchs/Agility", "Matchs/Skill", "BubbleTops/Rules", "BubbleTops/Prizes",
                                   "MatchPage/Prize", "Steps/UpgradePage"}) {
      if (Drive().IsVisible(path)) shown.push_back(path.substr(path.find('/') + 1));
    }
    EXPECT_EQ(shown, names);
    Drive().Tap("TutorialNext");
  }
}

TEST_F(LobbyProfile, ATakenNicknameChangesNothingAndCanBeRetried) {
  StartAtLobbyDoor();
  Take("Chef");
  const std::string generated = Profile().nickname;
  TapToStep(TutorialCanvas::kNicknameStep);
  Play("type Chef\ntap OkButton\nuntil Refusal");
  EXPECT_EQ(Profile().nickname, generated);
  EXPECT_FALSE(Profile().bComplateTutorial);
  // The field still holds "Chef" after the refusal, so typing 2 gives "Chef2".
  Play("tap TutorialNext\ntype 2\ntap OkButton\nwait 0.5");
  EXPECT_EQ(Profile().nickname, "Chef2");
  PassWelcome(Drive());

  // In the popup the field starts without the current name; otherwise this would send "Chef2Chef",
  // which is not taken.
  Play("tap ProfileBadge\ntap NicknameButton\ntype Chef\nkey enter\nuntil NoticeOkButton");
  Drive().Expect(Localize("notification_nickname_failed_already_use"));
  EXPECT_EQ(Profile().nickname, "Chef2");
  Drive().Back();
  EXPECT_TRUE(Drive().CanTap("NickNameChangePopup/Panel/OkButton"));
}

TEST_F(LobbyProfile, TheVibrationSwitchDecidesWhetherAMissShakesThePhone) {
  options.local = true;
  // The pass with vibration on comes first, because the switch is tapped just once and its saved
  // state would carry over. The host's count must start at zero again with the second start.
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on);
    StartInLobby();
    if (!on) Play("tap SettingsButton\ntap VibrationSwitch\nback");
    // The first volley is not yet in the air.
    Play("tap SoloMode\nuntil InGameScene_Match_Accuracy\nwait 1\nkey space\nwait 2");
    EXPECT_EQ(Drive().GetHost().vibrations > 0, on);
    Quit();
  }
}

TEST_F(LobbyProfile, TheProfileShowsTheRecords) {
  options.local = true;
  StartInLobby().Tap("ProfileBadge");
  // With no matches played the rate must still be a number.
  Play("expect 0.00%\nback");

  UserManager& player = Game().UserManager();
  // One win in three matches gives 33.33%.
  player.m_UserMatchData.victory = 1;
  player.m_UserMatchData.defeat = 2;
  player.m_UserGoldRushData.earnGold = 1234567;
  player.m_UserMatchAgilityData.maxCombo = 41;
  player.m_UserMagicPowerData.maxCombo = 42;
  Profile().levelPoint = 4;
  // 0 is an empty slot and 69999 has no emoji to show, so both leave the image disabled.
  Profile().emojiIDs = {0, 60001, 69999};
  Play("tap ProfileBadge\nexpect 33.33%\nexpect 1234567\nexpect 4/10");
  EXPECT_EQ(Scenes::FindNode("AgilityRecord/Figures/Combo/Value")->Get<ui::Label>().text, "41");
  EXPECT_EQ(Scenes::FindNode("SkillRecord/Figures/Combo/Value")->Get<ui::Label>().text, "42");
  std::vector<bool> emojis;
  for (const Node* slot : Scenes::FindNodes("Emojis/Slots/Slot/Emoji"))
    emojis.push_back(slot->Get<ui::Image>().IsEnabled());
  EXPECT_THAT(emojis, testing::ElementsAre(false, true, false));
}

TEST_F(LobbyProfile, TheBookAndTheIconChooserListEveryDisplayedFoodOnce) {
  options.local = true;
  StartInLobby();
  auto& foods = Game().DataManager().serializeableFoodItemDatas.datas;
  // Hiding a food in the middle makes positions among the displayed foods differ from positions in
  // the table.
  foods[2].is_display = false;
  const auto displayed = FindRows(foods, &FoodItemData::is_display, true);
  const FoodItemData& last = *displayed.back();

  // The locked pass has to come first, since the granted food stays owned.
  for (const bool ownsLast : {false, true}) {
    if (ownsLast) belongings::Grant(last.id, 1);
    LobbyPopups().UILobbyMainPopUpBook().ShowPopUp();
    const auto pages = Scenes::FindAll<UICustomCardFoodItem>();
    ASSERT_EQ(pages.size(), displayed.size());
    // The pointer difference is the food's index in the table, so the hidden food still takes up a
    // place among the siblings though it is not among the pages found.
    EXPECT_EQ(pages.back()->GetNode().SiblingIndex(), &last - foods.data());
    // Despite its name, this node is active while the food is not owned.
    EXPECT_EQ(pages.back()->GetNode().Child("UnLock").IsActive(), !ownsLast);

    Play("back\ntap ProfileBadge\ntap IconButton");
    const auto icons = Scenes::FindAll<UIItemIconCard>();
    ASSERT_EQ(icons.size(), displayed.size());
    // Index 2 is hidden, so the third icon shows the fourth food.
    EXPECT_EQ(icons[2]->ItemData(), &foods[3]);
    EXPECT_EQ(icons.back()->m_LockTR->IsActive(), !ownsLast);
    Play("back\nback");
  }
}

TEST_F(LobbyProfile, TheBackKeyClosesTheNewestPopupFirst) {
  options.local = true;
  StartInLobby();
  struct Stack {
    const char* before;
    // A tap on each button in turn opens its popup over the one before.
    std::vector<std::pair<const char*, const char*>> popups;
  };
  const std::vector<Stack> stacks{
      {"", {{"StoreMenu", "StorePopup"}, {"SettingsButton", "OptionPopup"}, {"LanguageButton", "UILanguagePopup"}}},
      {"", {{"SettingsButton", "OptionPopup"}, {"RestoreButton", "UILobbyNotificationPopup"}}},
      {"", {{"ProfileBadge", "UserInfoPopup"}, {"IconButton", "UIIconPopup"}}},
      {"", {{"ProfileBadge", "UserInfoPopup"}, {"EmojiButton", "EmojiPopup"}}},
      {"", {{"ProfileBadge", "UserInfoPopup"}, {"NicknameButton", "NickNameChangePopup"}}},
      {"tap FridgeMenu", {{"BookButton", "BookPopup"}}},
      {"tap Card10000", {{"UpGradeButton", "UpgradePopup"}}},
      {"tap SkillTab", {{"SkillInfoButton", "SkillInfoPopup"}}}};
  // The stacks share one session, so a tab opened for one stays open for the next.
  for (const auto& [before, stack] : stacks) {
    Play(before);
    for (const auto& [button, popup] : stack) {
      Drive().Tap(button);
      Drive().Wait(0.25f);
    }
    // Going backwards, a popup must still be visible before its own Back, which shows that the
    // Back before it closed just one. In the first stack the language popup goes first, then the
    // options, then the store.
    for (auto open = stack.rbegin(); open != stack.rend(); ++open) {
      EXPECT_TRUE(Drive().IsVisible(open->second)) << open->second;
      Drive().Back();
      EXPECT_FALSE(Drive().IsVisible(open->second)) << open->second;
    }
  }
  // With no popup left to close, Back leads to the quit question instead.
  Play("tap PlayMenu\nback\nuntil QuitButton");
}

TEST_F(LobbyProfile, ATooltipOpensTowardsTheMiddleAndLeavesWithItsPopup) {
  options.local = true;
  StartInLobby();
  Play("tap ProfileBadge\ntap MedalInfoButton\nuntil MiddleBubble\nback");
  EXPECT_FALSE(Drive().IsVisible("OpenToolTip"));

  // A y of 0 is the border case and falls to BottomBubble.
  for (const auto& [y, bubble] : {std::pair{-1.0f, "TopBubble"}, {0.0f, "BottomBubble"}}) {
    // The tooltip is hidden at this point, so the search has to include inactive nodes.
    Scenes::Find<OpenToolTip>(Search::All)->ShowToolTip({0, y}, "A hint");
    Play(std::string("expect A hint\nuntil ") + bubble + "\ntap 100 100");
    EXPECT_FALSE(Drive().Shows("A hint"));
  }
}

// A game service on which a player is signed in from the start. Authenticate reports success
// before it returns, and the identity token is whatever the test signed.
class SignedInGameService final : public GameService {
 public:
  explicit SignedInGameService(std::string token) : m_token(std::move(token)) {}

  void Activate(const GameServiceOptions&) override {}
  void Authenticate(Completion<bool, const std::string&> done) override { done(true, ""); }
  bool IsAuthenticated() const override { return true; }
  std::string IdentityToken() const override { return m_token; }
  std::string DisplayName() const override { return "Ann"; }
  std::string Email() const override { return "ann@example.com"; }

 private:
  std::string m_token;
};

TEST_F(LobbyProfile, TheSettingsOpenLinksRestorePurchasesAndLinkTheAccount) {
  const IdentityIssuer issuer;
  // The server gets the public half of the key that signs the token below, and has to have it
  // before it starts.
  serverSettings.issuerKey = issuer.PublicKey();
  Start();
  // Needs the database of the started server, and comes before the game runs as Android so that
  // its version is already known there.
  server::Operator(DatabaseFile()).SetLatestVersion(StorePlatform::Android, Application::Version(), false);
  platform = PlatformKind::Android;
  StartInLobby();
  OptionPopup& settings = LobbyPopups().OptionPopup();
  settings.homeURL = "https://example.com/home";
  settings.marketURL = "https://example.com/games";
  settings.instaURL = "https://example.com/photos";

  Play("tap SettingsButton\ntap HomeButton\ntap MarketButton\ntap PhotoButton\ntap RestoreButton");
  EXPECT_THAT(Drive().GetHost().openedLinks,
              testing::ElementsAre(settings.homeURL, settings.marketURL, settings.instaURL));
  ExpectEverythingFits();
  Drive().Expect(Localize("ui_noti_restore_success"));

  // Nobody is signed in to the game service.
  Play("tap NoticeOkButton\ntap LinkButton\nuntil ServerOkButton");
  Drive().Expect(Localize("ui_notification_ferderation_fail"));
  Drive().Tap("ServerOkButton");
  EXPECT_EQ(Profile().signUpType, kSignUpGuest);

  BackEndFederationAuth& federation = *Game().BackEndManager().BackEndFederation;
  // Replacing the service turns the same button from a refusal into a link; the address in the
  // notice comes from its Email().
  federation.m_gameService = federation.GetNode().Add<SignedInGameService>(issuer.Sign({"ann", INT32_MAX}));
  Play("tap LinkButton\nuntil ServerOkButton\nexpect ann@example.com");
  EXPECT_FALSE(Drive().IsVisible("LinkButton"));
  Drive().Tap("ServerOkButton");
  // Confirming leads back to the title, and the new sign-up type is checked after passing it.
  PassTitle(Drive());
  EXPECT_EQ(Profile().signUpType, kSignUpGameService);
}

TEST_F(LobbyProfile, EveryTextFitsInEveryLanguage) {
  StartInLobby();
  for (const GAME_LANGUEGE language : {KOR, ENG, JAP, RUSSIA}) {
    LanguageManager::Instance()->ChangeLanguage(language);
    // Each script first closes what the last one opened, and the final two backs return to the
    // lobby for the next language.
    for (const char* script : {"tap SettingsButton", "back\ntap ProfileBadge\ntap MedalInfoButton",
                               "tap OpenToolTip\ntap IconButton", "back\ntap NicknameButton", "back\nback"}) {
      Play(script);
      ExpectEverythingFits();
    }
    // Runs until TutorialNext can't be tapped, so the page it stops on is measured after the loop.
    for (Scenes::Find<TutorialCanvas>(Search::All)->StartTutorial(); Drive().CanTap("TutorialNext");) {
      ExpectEverythingFits();
      Drive().Tap("TutorialNext");
    }
    ExpectEverythingFits();
    // Hides the tutorial without finishing it, so the next language starts from the lobby again.
    Scenes::Find<TutorialCanvas>()->GetNode().SetActive(false);
  }
}

}  // namespace
}  // namespace skewer
