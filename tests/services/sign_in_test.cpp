/*
 * Drives the game from its title screen through sign-in as a guest, by e-mail and through a game
 * service, and checks that goods, profile and saves stay with the account across restarts, across
 * devices and when the server stops. The fixture owns the server, so a test can end it with
 * running.reset() and start it again at the same address over the same folder. The second device
 * is either a separate process or this one with options.dataDir pointed at another folder. Several
 * tests compare a Progress() taken before an event with one taken after it. TearDown then searches
 * the logs of both devices for passwords and tokens.
 */
#include <map>
#include <thread>

#include "app/road_to_lobby.h"
#include "platform/game_service.h"
#include "platform/ui/input_field.h"
#include "player/belongings.h"
#include "protocol/identity_token.h"
#include "server/embedded_server.h"
#include "server_support/caller.h"
#include "server_support/process.h"
#include "services/backend/back_end_account.h"
#include "services/backend/back_end_federation_auth.h"
#include "services/backend/back_end_game_user_country.h"
#include "services/backend/back_end_nick_name.h"
#include "services/services_test.h"

namespace skewer {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr char kEmail[] = "kim@example.com";
constexpr char kPassword[] = "correct-horse-battery";
constexpr int kStick = 10004;

// A phone's game service, with one player who agrees or not.
class SigningGameService final : public GameService {
 public:
  // The token names the same player in each instance and runs out a day from now. The server holds
  // this issuer's public key, so two devices that present such tokens reach one account.
  explicit SigningGameService(const IdentityIssuer& issuer)
      : m_token(issuer.Sign({"player-7", server::SystemTime() + server::kDay})) {}

  void Activate(const GameServiceOptions&) override {}
  void Authenticate(Completion<bool, const std::string&> done) override {
    // The answer comes through After and not inside the call, and `agrees` is read only at that
    // point.
    After(0, [=, this] { done(m_authenticated = agrees, ""); });
  }
  bool IsAuthenticated() const override { return m_authenticated; }
  std::string IdentityToken() const override { return m_token; }
  std::string DisplayName() const override { return "Seven"; }
  std::string Email() const override { return "seven@example.com"; }

  bool agrees = true;

 private:
  std::string m_token;
  bool m_authenticated = false;
};

// The server runs apart from the game, so that several devices can share it and it can die.
class SignInTest : public ServicesTest {
 protected:
  SignInTest() {
    serverSettings.issuerKey = issuer.PublicKey();
    running.emplace(serverFolder.Path(), serverSettings);
    options.server = running->Url();
    serverSettings.listen = "127.0.0.1" + options.server.substr(options.server.rfind(':'));
  }

  // Whatever a test has done, no log of it may hold a password or a token.
  void TearDown() override {
    // This override replaces the one in ServicesTest, so it has to quit the game itself before it
    // reads the logs.
    Quit();
    const std::string logs = ReadFile(dataFolder.Path() + "/skewer.log").value_or("") +
                             ReadFile(otherDevice.Path() + "/skewer.log").value_or("");
    // Shows that there was a log to search; on empty text the search for secrets would pass
    // without proving anything.
    EXPECT_THAT(logs, HasSubstr("Success "));
    ExpectNothingSecretLogged({dataFolder.Path(), otherDevice.Path()}, secrets);
  }

  void TypeAccount(const std::string& id, const std::string& password) {
    for (const auto& [field, text] : {std::pair("IdInput", id), {"PasswordInput", password}}) {
      Press(field);
      // Empties the field, so that a repeated attempt does not add to the text of the one before.
      // An empty password therefore leaves the field empty.
      Scenes::FindNode(field)->Get<ui::InputField>().SetText("");
      Drive().Type(text);
    }
  }

  void SignInByEmail() {
    Press("EmailLoginButton");
    TypeAccount(kEmail, kPassword);
    Press("LoginButton");
    Press("TitleOkButton");
    Drive().Until("TouchButton");
  }

  // Returns as soon as the message is dismissed, without waiting for TouchButton as SignInByEmail
  // does; the Press in EnterLobby does that waiting.
  void SignUpByEmail() {
    Press("EmailLoginButton");
    TypeAccount(kEmail, kPassword);
    Press("SignUpButton");
    ExpectMessage("ui_noti_sign_up_success");
    Press("TitleOkButton");
  }

  SigningGameService& FitGameService() {
    // The service sits on a node of the running game, so it must be fitted after the start, and
    // again after each restart. The returned reference lets a test change `agrees`.
    BackEndFederationAuth& federation = *Services().BackEndFederation;
    auto& service = federation.GetNode().Add<SigningGameService>(issuer);
    federation.m_gameService = service;
    secrets.push_back(service.IdentityToken());
    return service;
  }

  // The game-service sign-in comes only after the version check, which a phone needs an answer to.
  void StartOnAndroid() {
    platform = PlatformKind::Android;
    // Only the version question is answered here; nullopt lets the other calls go their usual way.
    StartWatched().intercept = [](const BackendCall& call) -> std::optional<BackendResult> {
      if (!call.As<calls::GetLatestVersion>()) return std::nullopt;
      return BackendResult::Success(Json().Set("version", "1.0.0").Set("type", 1));
    };
    Drive().Until("GoogleLoginButton");
  }

  // Something to recognise the account by.
  static void MakeProgress() {
    wallet::Add(GT_GOLD, 777);
    belongings::Grant(kStick, 3);
  }
  // The order of the fields matters: one test reads gold as element 0 and the best score as
  // element 5. A missing stick counts as 0. The sign-up type is included, so linking a guest to a
  // game service changes the result.
  static auto Progress() {
    const OwnedItem stick = belongings::Find(kStick);
    const UserInfoData& profile = Player().m_UserInfoData;
    return std::tuple(wallet::Balance(GT_GOLD), stick ? stick->count : 0, profile.nickname, profile.id,
                      profile.signUpType, Player().m_UserMatchData.maxScore);
  }

  // All that the player holds: goods, and the cards and level of each item.
  using Held = std::map<int, std::pair<double, int>>;

  // Another device, a skewer-drive of its own, signs in to the same account by e-mail and then plays those lines.
  void SignInOnTheOtherDevice(const std::string& then) {
    const std::string script = fmt::format(
        "until EmailLoginButton\ntap EmailLoginButton\ntype {}\nkey enter\ntype {}\nkey enter\nuntil TitleOkButton\n"
        "expect Signed in.\ntap TitleOkButton\n{}",
        kEmail, kPassword, then);
    WriteFileSafely(serverFolder.Path() + "/script", script);
    // The shell is there for the redirection: the arguments after the command text become $0 to
    // $3, and the script reaches skewer-drive as its standard input.
    test::Process other({"/bin/sh", "-c", "$0 --server $1 --data-dir $2 <$3", BuildPath("skewer-drive"), options.server,
                         otherDevice.Path(), serverFolder.Path() + "/script"});
    // Waiting for the process to end means that the other device is no longer running when the
    // test goes on. Its output is shown if a step of the script failed.
    ASSERT_EQ(other.Wait(), 0) << other.output;
  }

  // And saves a game of its own there, as its player would.
  void PlayOnTheOtherDevice() {
    SignInOnTheOtherDevice(
        "lobby\ntap SoloMode\nuntil InGameScene_Match_Accuracy\nautoplay 200\nuntil LobbyButton\ntap LobbyButton\n"
        "until SoloMode\n");
  }

  // What the other device saved, as its next start finds it.
  auto ProgressOnTheOtherDevice() {
    const std::string kept = options.dataDir;
    // The running game is ended before the folder changes. The caller gets options.dataDir back as
    // it was but no running game, so it has to start one again.
    Quit();
    options.dataDir = otherDevice.Path();
    StartAtTitle();
    // A later sign-in by password on the first device has replaced its token.
    Drive().Until([&] { return Drive().CanTap("TouchButton") || Drive().CanTap("EmailLoginButton"); }, "the title");
    // Without a valid token the title offers the login buttons instead of TouchButton, and the
    // password leads to the same account.
    if (!Drive().CanTap("TouchButton")) SignInByEmail();
    EnterLobby();
    const auto progress = std::pair(Holdings(), Progress());
    Quit();
    options.dataDir = kept;
    return progress;
  }

  static Held Holdings() {
    Held held;
    // Goods and items share one map. Goods are filed under 700000 plus their number, with 0 as
    // their level, and items under their own id.
    for (const EGOODS_TPYE goods : {GT_GOLD, GT_BILL, GT_GRUME_POINT})
      held[700000 + goods] = {wallet::Balance(goods), 0};
    for (const EITEM_TYPE kind : {IT_STICK, IT_ACC, IT_GAS, IT_FOOD, IT_SKILL, IT_EMOJI}) {
      for (const OwnedItem& item : Player().ItemList(kind)->userItemDataList)
        held[item->id] = {item->count, item->level};
    }
    return held;
  }

  // On this device, through the store and the fridge: a box of bills, and a level more for a stick.
  void ShopOnTheOtherDevice() {
    // Here the other device is played inside this process, which suits only a test whose first
    // device has already quit.
    const std::string kept = options.dataDir;
    options.dataDir = otherDevice.Path();
    StartAtTitle();
    SignInByEmail();
    EnterLobby();
    PassWelcome(Drive());
    for (const char* step : {"StoreMenu", "BoxTab", "RandomBox3/BuyButton", "PurchaseButton", "RewardButton"}) {
      Press(step);
      Drive().Wait(0.7f);
    }
    Drive().Until("BoxOpenPopup/OkButton");
    for (const char* step : {"BoxOpenPopup/OkButton", "NoticeOkButton"}) {
      Press(step);
      Drive().Wait(0.7f);
    }
    Drive().Back();
    for (const std::string& step :
         std::vector<std::string>{"FridgeMenu", fmt::format("Card{}", kStick), "UpGradeButton", "UpgradeButton"}) {
      Press(step);
      Drive().Wait(0.25f);
    }
    EXPECT_EQ(belongings::Find(kStick)->level, 2);
    // Lets the saves of the purchase and the upgrade be answered before the game ends, since the
    // first device is to find them on the server.
    Settle();
    Quit();
    options.dataDir = kept;
  }

  bool HasUnsentSaves() const {
    namespace fs = std::filesystem;
    // This is the first device's folder whatever options.dataDir says at the time. A folder that
    // does not exist counts as nothing unsent.
    const fs::path folder = dataFolder.Path() + "/Unsent";
    return fs::exists(folder) && !fs::is_empty(folder);
  }

  IdentityIssuer issuer;
  TemporaryFolder serverFolder, otherDevice;
  // Declared after the folders, so it is destroyed before them and the server has ended by the
  // time its folder goes.
  std::optional<server::EmbeddedServer> running;
  std::vector<std::string> secrets{kPassword};
};

TEST_F(SignInTest, AGuestComesBackByTokenOrByPasswordWithEverythingKept) {
  options.language = "cs";
  StartAtTitle();
  EXPECT_FALSE(Drive().IsVisible("GoogleLoginButton") || Drive().IsVisible("HomeLinkButton"));
  SignInAsGuest();
  EnterLobby();
  EXPECT_NE(Player().m_UserInfoData.nickname, "");
  PassWelcome(Drive());
  Play(
      "tap SoloMode\nuntil InGameScene_Match_Accuracy\nautoplay 200\nuntil LobbyButton\ntap LobbyButton\nuntil "
      "SoloMode");
  // With a best score of 0 the comparisons below could not tell a kept game from a lost one.
  ASSERT_GT(Player().m_UserMatchData.maxScore, 0);
  MakeProgress();
  const auto progress = Progress();
  const std::string id = Application::DeviceId();
  EXPECT_EQ(Player().m_UserInfoData.signUpType, kSignUpGuest);

  StartAtTitle();
  // No login button is pressed here: TouchButton alone appears because the kept token has signed
  // the guest in.
  EnterLobby();
  EXPECT_EQ(Progress(), progress);
  EXPECT_EQ(Services().BackEndGameUserCountry->myCountryCode, "CZ");
  Quit();

  test::Caller stranger({options.server});
  // Knowing a guest's id is not enough to get in: used as the password as well, it is refused.
  EXPECT_EQ(stranger(calls::SignIn{id, id}).Error(), backend_error::kBadUnauthorized);

  const DeviceCredentials credentials(dataFolder.Path(), options.server);
  // Noted before it is forgotten, because the check in TearDown collects only what the credential
  // files still hold by then.
  secrets.push_back(credentials.Token());
  credentials.ForgetToken();
  StartAtTitle();
  // With the token gone the guest button has to find the old account again; a new one would have
  // neither the progress nor the nickname.
  SignInAsGuest();
  EnterLobby();
  EXPECT_EQ(Progress(), progress);
}

TEST_F(SignInTest, ASecondDeviceGetsTheProgressAndTheFirstIsToldAtItsNextSave) {
  StartAtTitle();
  SignUpByEmail();
  EnterLobby();
  MakeProgress();
  // The progress has to be on the server before the other device signs in, or that device would
  // have nothing to find.
  Settle();
  const auto progress = Progress();

  SignInOnTheOtherDevice("tap TouchButton\nuntil LobbyScene\n");

  // The first device learns of the other sign-in only through a save, and this one coin causes it.
  // `progress` was taken before it, so the last comparison also shows that the coin did not reach
  // the account.
  wallet::Add(GT_GOLD, 1);
  ExpectMessage("ui_notification_duplicate_login");
  Press("ServerOkButton");
  Drive().Until("GuestLoginButton");

  options.dataDir = otherDevice.Path();
  StartAtTitle();
  EnterLobby();
  EXPECT_EQ(Progress(), progress);
}

// One account on two devices. What one did while it could not reach the server never writes over what the other saved
// since: the server refuses it as stale, and the device says so and shows what the server holds.
TEST_F(SignInTest, WhatADeviceDidOutOfReachDoesNotWriteOverTheOtherDevicesGame) {
  // The first round quits the game with its save unsent and the second keeps it running, so the
  // save waits once on disk for a new start and once beside a live game.
  for (const bool staysUp : {false, true}) {
    SCOPED_TRACE(staysUp ? "stays up" : "quits");
    if (staysUp) {
      Quit();
      running.reset();
      // The second round needs a new account at the same address, so the server's data and both
      // devices' data are emptied. The game and the server are ended first, as both use these
      // folders. The folders keep their paths.
      for (const TemporaryFolder* folder : {&serverFolder, &dataFolder, &otherDevice}) {
        std::filesystem::remove_all(folder->Path());
        std::filesystem::create_directories(folder->Path());
      }
      running.emplace(serverFolder.Path(), serverSettings);
    }
    StartAtTitle();
    SignUpByEmail();
    EnterLobby();
    PassWelcome(Drive());
    MakeProgress();
    wallet::Add(GT_BILL, 500);
    Settle();

    // From here the server is gone, so the gold below can only go into the unsent saves.
    running.reset();
    wallet::Add(GT_GOLD, 20'000);
    Settle();
    EXPECT_TRUE(HasUnsentSaves());
    if (!staysUp) {
      Quit();
      EXPECT_TRUE(HasUnsentSaves());
    }

    running.emplace(serverFolder.Path(), serverSettings);
    // Filled only in the round that quits. In the other one the first game still occupies this
    // process, so the other device runs as its own process and its result is checked by the score
    // alone.
    std::optional<decltype(ProgressOnTheOtherDevice())> theirs;
    if (staysUp) {
      PlayOnTheOtherDevice();
      // The device that kept on going hears of the other's sign-in when it sends its unsent save again.
      ExpectMessage("ui_notification_duplicate_login");
      Press("ServerOkButton");
    } else {
      ShopOnTheOtherDevice();
      theirs = ProgressOnTheOtherDevice();
      StartAtTitle();
    }
    // The other device's sign-in has replaced this one's token, so both rounds need the password
    // here.
    SignInByEmail();
    EnterLobby();
    ExpectMessage("ui_notification_saves_stale");
    EXPECT_FALSE(HasUnsentSaves());
    const auto mine = std::pair(Holdings(), Progress());
    Press("ServerOkButton");
    Settle();
    // Dismissing the notice and letting requests finish must change nothing: what was on show
    // behind it was already the server's state.
    EXPECT_EQ(std::pair(Holdings(), Progress()), mine);
    // The other device's box and stick, or its game, are there, and the gold that this one added out of reach is not.
    EXPECT_LT(std::get<0>(mine.second), 20'000);
    if (staysUp) {
      EXPECT_GT(std::get<5>(mine.second), 0);
    } else {
      EXPECT_EQ(mine.first.at(kStick).second, 2);
      EXPECT_EQ(*theirs, mine);
    }
    // Read back through the other device, the account is still the same, so this device's return
    // has overwritten nothing there.
    EXPECT_EQ(ProgressOnTheOtherDevice(), mine);
  }
}

// A save that arrived, but whose answer was lost, is sent again at the next start: the server answers it as it did,
// and nothing is told.
TEST_F(SignInTest, ASaveWhoseAnswerWasLostIsAnsweredAsAppliedWhenSentAgain) {
  WatchedBackend& backend = StartWatched();
  Drive().Until("EmailLoginButton");
  SignUpByEmail();
  EnterLobby();
  PassWelcome(Drive());
  Settle();

  // The answers to the saves by their ids. The first of the gold is lost on its way back.
  std::map<std::string, std::vector<Json>> answers;
  bool losing = true;
  // This hook sees a call together with the server's answer, so the save has been applied by the
  // time its answer is thrown away. It is set after Settle, which keeps the saves of the sign-in
  // out of `answers`.
  backend.lose = [&](const BackendCall& call, const BackendResult& answer) -> std::optional<BackendResult> {
    const auto save = call.As<calls::SaveRows>();
    if (!save) return std::nullopt;
    answers[save->id].push_back(answer.IsSuccess() ? answer.Body() : Json(answer.ErrorCode()));
    // exchange makes this true once only: the first save gets the timeout below, and later answers
    // pass through.
    if (!std::exchange(losing, false)) return std::nullopt;
    return BackendResult::Failure(0, backend_error::kTimeout, "the answer was lost");
  };
  wallet::Add(GT_GOLD, 500);
  Settle();
  EXPECT_TRUE(HasUnsentSaves());
  // The outbox sends it again a second later.
  for (int i = 0; i < 200 && HasUnsentSaves(); ++i) {
    Drive().RunFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  const auto progress = Progress();
  Quit();
  std::vector<std::vector<Json>> sentAgain;
  for (const auto& [id, each] : answers) {
    // One answer means that a save went through at once. Just one id may have more, and it must
    // have two: the lost answer and the repeated one.
    if (each.size() > 1) sentAgain.push_back(each);
  }
  ASSERT_EQ(sentAgain.size(), 1u);
  ASSERT_EQ(sentAgain[0].size(), 2u);
  EXPECT_EQ(sentAgain[0][1], sentAgain[0][0]) << "Not answered as it was when it was applied";
  EXPECT_FALSE(HasUnsentSaves());

  StartAtTitle();
  EnterLobby();
  Settle();
  EXPECT_EQ(Progress(), progress);
  EXPECT_FALSE(Drive().IsVisible("ServerOkButton"));
}

TEST_F(SignInTest, EachRefusalOfAnAddressHasItsMessageAndAGuestDoesNotInheritTheAddress) {
  // The address is taken by a direct call to the server, so this device has no token and its title
  // shows the login buttons.
  test::Caller({options.server})(calls::SignUp{kEmail, kPassword});
  StartAtTitle();
  Press("EmailLoginButton");
  // Each row holds the password, the button to press and the key of the expected message. The
  // address is the same throughout, so the second row fails because it is in use and the others
  // because of the password.
  const std::array<const char*, 3> cases[] = {
      {"wrong-horse", "LoginButton", "ui_notification_jd_or_password_check"},
      {kPassword, "SignUpButton", "ui_notification_id_exist"},
      {"", "SignUpButton", "ui_notification_jd_or_password_check"},
  };
  secrets.push_back("wrong-horse");
  for (const auto& [password, button, message] : cases) {
    TypeAccount(kEmail, password);
    Press(button);
    ExpectMessage(message);
    Press("TitleOkButton");
    EXPECT_FALSE(Drive().IsVisible("TouchButton"));
  }

  Press("EmailCloseButton");
  SignInAsGuest();
  // After three attempts with the address, the guest's id must be the device's own and not the
  // e-mail typed before.
  EXPECT_EQ(Player().m_UserInfoData.id, Application::DeviceId());
}

TEST_F(SignInTest, AServerThatDiesDuringTheReadsLeadsToARestartWithNothingOverwritten) {
  StartAtTitle();
  SignInAsGuest();
  EnterLobby();
  MakeProgress();
  const auto progress = Progress();

  WatchedBackend& backend = StartWatched();
  backend.intercept = [&](const BackendCall&) {
    // The count already includes the current call, so the server goes at the third read. The first
    // two are answered before that, which leaves the game with part of its data. Testing `running`
    // keeps this from happening twice.
    if (backend.counts[calls::GetPrivateRows::kName] == 3 && running) {
      Engine::Current().Queue()->WaitForAnswers(std::chrono::seconds(60));
      running.reset();
    }
    return std::nullopt;
  };
  Press("TouchButton");
  ExpectMessage("ui_notification_load_fail");
  EXPECT_FALSE(Scenes::IsLoaded("LobbyScene"));

  backend.intercept = nullptr;
  running.emplace(serverFolder.Path(), serverSettings);
  // A trip to the background and back while the notice is up must not make the game save what it
  // has half loaded.
  Drive().GetEngine().SetBackground(true);
  Drive().GetEngine().SetBackground(false);
  Press("ServerOkButton");
  // An insert or update here would mean that the failed read was taken for an empty account and
  // written over the real one.
  EXPECT_EQ(backend.counts[calls::InsertRow::kName] + backend.counts[calls::UpdateRow::kName], 0);
  EnterLobby();
  EXPECT_EQ(Progress(), progress);
}

TEST_F(SignInTest, AGeneratedNicknameReachesTheProfileOnTheRetryToo) {
  WatchedBackend& backend = StartWatched();
  backend.intercept = [&](const BackendCall& call) -> std::optional<BackendResult> {
    // Counts are kept by call name, so the nickname and the country code are each refused once and
    // accepted the second time.
    const bool first = backend.counts[call.name] == 1;
    if (!first || !(call.As<calls::UpdateNickname>() || call.As<calls::UpdateCountryCode>())) return std::nullopt;
    return BackendResult::Failure(409, backend_error::kDuplicatedParameter);
  };
  SignUpByEmail();
  Services().BackEndUserInfo->GetUserInfoAsync();
  Settle();
  // One refusal and one success; the extra GetUserInfoAsync above must not cause a third request.
  EXPECT_EQ(backend.counts[calls::UpdateNickname::kName], 2);
  EXPECT_NE(Player().m_UserInfoData.nickname, "");
  EXPECT_EQ(Services().BackEndGameUserCountry->myCountryCode, "US");
}

// The read that tells whether the account has a name can fail too; a guest must not stay nameless for it.
TEST_F(SignInTest, AGuestWhoseFirstAccountReadFailsStillGetsANickname) {
  WatchedBackend& backend = StartWatched();
  backend.intercept = [&](const BackendCall& call) -> std::optional<BackendResult> {
    if (!call.As<calls::GetUserInfo>() || backend.counts[call.name] != 1) return std::nullopt;
    return BackendResult::Failure(503, "ServiceUnavailableException");
  };
  SignInAsGuest();
  Settle();
  EXPECT_GE(backend.counts[calls::GetUserInfo::kName], 2);
  // The name is asked for once, after a repeated read has shown that the account has none.
  EXPECT_EQ(backend.counts[calls::UpdateNickname::kName], 1);
  EXPECT_NE(Player().m_UserInfoData.nickname, "");
}

TEST_F(SignInTest, TheGameServiceNamesANewAccountAndLeavesAChosenNicknameAlone) {
  StartOnAndroid();
  SigningGameService& service = FitGameService();
  service.agrees = false;
  Press("GoogleLoginButton");
  Settle();
  // A refusal by the player leads back to the login buttons, with the guest login still usable.
  EXPECT_TRUE(Drive().CanTap("GuestLoginButton"));

  service.agrees = true;
  Press("GoogleLoginButton");
  EnterLobby();
  EXPECT_NE(Player().m_UserInfoData.nickname, "");
  EXPECT_EQ(Player().m_UserInfoData.id, "seven@example.com");
  Services().UpdateNickName("Chosen", Note("renamed"), Note("refused"));
  // Exactly one note shows that the success continuation ran once and the failure one not at all.
  EXPECT_THAT(TakeNotes(), ElementsAre("renamed"));

  options.dataDir = otherDevice.Path();
  StartOnAndroid();
  FitGameService();
  Press("GoogleLoginButton");
  EnterLobby();
  // The second device presents the same player, whose display name is "Seven"; signing in must not
  // put that in place of the chosen name.
  EXPECT_EQ(Player().m_UserInfoData.nickname, "Chosen");
}

TEST_F(SignInTest, AGuestIsLinkedToTheGameServiceUnlessThatHasAnAccountAlready) {
  const auto link = [this] {
    // The subscription lasts as long as this scope, and TakeNotes settles before it ends, so a
    // late failure is still noted. On failure the error is noted first and the "no" of the
    // completion after it.
    const Scope screen;
    Services().BackEndFederation->OnChangeCustomToFederationFailed.Subscribe(screen, [this](auto& e) { Note(e)(); });
    Services().ChangeCustomToFederation(FederationType::Google, {this, [this](bool ok) { Note(ok ? "yes" : "no")(); }});
    return TakeNotes();
  };
  StartAtTitle();
  SignInAsGuest();
  EnterLobby();
  MakeProgress();
  EXPECT_THAT(link(), ElementsAre("FederationFailed", "no")) << "A desktop has no game service";
  FitGameService();
  EXPECT_THAT(link(), ElementsAre("yes"));
  EXPECT_EQ(Player().m_UserInfoData.signUpType, kSignUpGameService);
  // Taken after the linking, because that changes the sign-up type, which is part of the progress.
  const auto progress = Progress();

  options.dataDir = otherDevice.Path();
  StartAtTitle();
  SignInAsGuest();
  FitGameService();
  EXPECT_THAT(link(), ElementsAre(backend_error::kDuplicatedParameter, "no"));

  // StartOnAndroid waits for the Google button, which does not appear while a kept token signs
  // this device's guest in.
  Services().BackEndOut->LogOut({});
  Settle();
  StartOnAndroid();
  FitGameService();
  Press("GoogleLoginButton");
  EnterLobby();
  EXPECT_EQ(Progress(), progress);
}

}  // namespace
}  // namespace skewer
