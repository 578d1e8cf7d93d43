/*
 * Makes saves fail at chosen moments, then checks which notice the player gets, what the screens
 * show and what the wallet holds, often once more after a restart. The cases form a table of
 * functions that run one after another on the shared fixture, each with a data folder of its own.
 * Most of them reach a screen, start the fault, act, close the notice, mend the saves and look
 * again. The fault is shared state outside the fixture, so it has to be ended after each case.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "base/files.h"
#include "data/data_manager.h"
#include "endurance/endurance_test.h"
#include "framework/game_manager.h"
#include "framework/language/localize.h"
#include "framework/utils_class.h"
#include "gameplay/field/stage.h"
#include "gameplay/in_game_manager.h"
#include "gameplay/score/score_and_combo_manager.h"
#include "match/result/game_records.h"
#include "player/user_manager.h"
#include "player/wallet.h"
#include "server/operator.h"
#include "services/backend/back_end_manager.h"
#include "services/backend/back_end_social.h"
#include "services/notification/ui_server_notification_canvas.h"
#include "support/fault_moments.h"

namespace skewer {
namespace {

using fault_moments::Fault;

// The first line of a text, which is where a notice can be told from another.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// What the player is told after a failure, and what the screens show then, through the real game.
class Told : public InBothModes {
 public:
  using EnduranceTest::EnterGame;
  using GameTest::DatabaseFile;
  using GameTest::Drive;
  using GameTest::Quit;
  using GameTest::StartAtLobbyDoor;
  using GameTest::StartInLobby;

  // When SKEWER_SHOTS names a folder, each case leaves its pictures there, in the language of SKEWER_LANGUAGE.
  void Shot(const std::string& name) {
    const char* folder = std::getenv("SKEWER_SHOTS");
    if (!folder) return;
    // The picture is no save of the game's.
    const bool failing = m_failing;
    // Mend clears m_failing, hence the copy above. The fault is then set anew with no moments to
    // pass, so a count once given to FailEverySave is not resumed.
    Mend();
    Drive().SaveShot(fmt::format("{}/{}-{}-{}.png", folder, name, options.language, NameOf({GetParam(), 0})));
    if (failing) FailEverySave();
  }

  // Every save fails from the next write on, as on a full disk; or from the one after `passing` moments.
  void FailEverySave(int passing = 0) {
    m_failing = true;
    // Moments are counted from one: passing 0 fails the very next, and passing 3 gives .at = 4, so
    // three go through first.
    fault_moments::Watch({.fault = Fault::FailFromThen, .at = passing + 1});
  }
  // Ends the fault and forgets it, so that a later Shot does not bring it back.
  void Mend() {
    m_failing = false;
    fault_moments::StopWatching();
  }

  // Waits until the button can be tapped, not just until it exists, and then lets the screen move
  // on before the next step looks at it.
  void Press(std::string_view name) {
    Drive().Until([&] { return Drive().CanTap(name); }, name, 10);
    Drive().Tap(name);
    Drive().Wait(0.7f);
  }

  // With what the operator sends while the game is closed, and the mail open.
  void OpenMailWith(const std::function<void(server::Operator&)>& send) {
    // The operator writes to the database between two runs of the game. As this call restarts the
    // game, the cases take their Driver reference only after it.
    const std::string database = DatabaseFile();
    Quit();
    server::Operator operatorOfServer(database);
    send(operatorOfServer);
    StartInLobby();
    Press("MailButton");
    Drive().Until("GetButton", 10);
  }

  // The store's own dialog, which takes the payment.
  void AskToBuyBills() {
    // Walks from the lobby to the payment dialog by four taps. Nothing is paid until the case
    // itself taps SandboxPayButton, so it can set its fault just before that.
    for (const char* button : {"StoreMenu", "GoodsTab", "BillPack1/BuyButton", "PurchaseButton"}) Press(button);
    Drive().Until("SandboxPayButton", 10);
  }

  // Whether the notice of that key is shown, whatever its reason.
  bool Tells(const std::string& noticeKey) { return Drive().Shows(FirstLine(Localize(noticeKey, "")).substr(0, 30)); }

  // Waits for the notice, which must tell that, takes its picture under that name if one is given, and closes it.
  void SeeNotice(const std::string& noticeKey, const std::string& shot = {}) {
    Drive().Until("ServerOkButton", 30);
    if (!shot.empty()) Shot(shot);
    // This check does not end the function, so the notice is closed even when its text is the
    // wrong one and the case can go on.
    EXPECT_TRUE(Tells(noticeKey)) << noticeKey;
    TapOkOfNotice();
  }

  void TapOkOfNotice() {
    Drive().Until("ServerOkButton", 30);
    Drive().Tap("ServerOkButton");
    Drive().Wait(0.5f);
  }

  // Puts the score in place and asks for the result directly, so a case needs no real play to get
  // a result of known size.
  void EndSoloGame(int score) {
    InGameManager& game = *InGameManager::Instance();
    game.LocalStage().ScoreCenter().m_iCurrentScore = score;
    game.InGameResult();
  }

 protected:
  Told() {
    if (const char* language = std::getenv("SKEWER_LANGUAGE")) options.language = language;
  }
  // Keeps the fault from reaching the next test if this one is left before Mend.
  ~Told() override { fault_moments::StopWatching(); }

 private:
  // Set by FailEverySave and cleared by Mend, so that Shot knows whether to put the fault back.
  bool m_failing = false;
};

// One row of the table. When run is called the lobby is open and the first saves are confirmed;
// the name is also what SKEWER_CASE is matched against.
struct Case {
  const char* name;
  // Mail, rankings, missions and the server's notices exist only with the backend.
  bool needsBackend;
  std::function<void(Told&)> run;
};

// The functions are not members of the fixture, so they reach only what Told makes public. That is
// why the inherited helpers are named there in using declarations.
const Case kCases[] = {
    {"a solo result that is undone shows nothing gained and no double", false,
     [](Told& test) {
       Driver& drive = test.Drive();
       const std::int64_t gold = wallet::Balance(GT_GOLD);
       const double best = Game().UserManager().m_UserMatchData.maxScore;
       ASSERT_TRUE(test.EnterGame(GM_SINGLE));
       drive.Wait(0.5f);
       // Set only once the game has begun, so that entering it is saved as usual and the result is
       // what fails.
       test.FailEverySave();
       test.EndSoloGame(5000);
       test.SeeNotice("ui_notification_save_failed");
       drive.Until("LobbyButton");
       drive.Wait(2);
       test.Shot("result-undone");
       EXPECT_TRUE(drive.Shows(FirstLine(Localize("result_reward_undone"))));
       EXPECT_FALSE(drive.Shows(Localize("result_new_record")));
       EXPECT_FALSE(drive.CanTap("DoubleButton"));
       // The gold is compared on the result screen, in the lobby with saves working again, and
       // after a restart, so that an undone reward which is saved late is noticed too.
       EXPECT_EQ(wallet::Balance(GT_GOLD), gold);
       test.Mend();
       drive.Tap("LobbyButton");
       drive.Until("SoloMode");
       EXPECT_EQ(wallet::Balance(GT_GOLD), gold);
       test.Quit();
       test.StartInLobby();
       EXPECT_EQ(wallet::Balance(GT_GOLD), gold);
       EXPECT_EQ(Game().UserManager().m_UserMatchData.maxScore, best);
     }},

    {"a claim of mail that the server cannot write is told and the post stays to be claimed", true,
     [](Told& test) {
       test.OpenMailWith([](server::Operator& server) { server.SendPost({.title = "Gift", .goods = {kGoldId, 500}}); });
       Driver& drive = test.Drive();
       const std::int64_t gold = wallet::Balance(GT_GOLD);
       test.FailEverySave();
       drive.Tap("GetButton");
       test.SeeNotice("ui_notification_save_failed", "mail-claim-failed");
       EXPECT_EQ(wallet::Balance(GT_GOLD), gold);
       // The button must come back by itself, while saves still fail; only then is the fault ended
       // and the same post claimed with success.
       drive.Until("GetButton", 10);
       EXPECT_TRUE(drive.Shows("Gift"));
       test.Mend();
       test.Press("GetButton");
       drive.Until([&] { return wallet::Balance(GT_GOLD) == gold + 500; }, "the post's gold", 10);
       drive.Wait(1);
       EXPECT_FALSE(drive.Shows("Gift"));
     }},

    {"a claim whose goods cannot be saved says that they are kept, and pays them at the next start", true,
     [](Told& test) {
       test.OpenMailWith([](server::Operator& server) { server.SendPost({.title = "Gift", .goods = {kGoldId, 500}}); });
       Driver& drive = test.Drive();
       const std::int64_t gold = wallet::Balance(GT_GOLD);
       // The server grants the claim, and then cannot write the commit that pays its goods.
       BackEndSocial& mail = *Game().BackEndManager().BackEndSocial;
       // Starting the fault from the success handler places it after the grant. Set any earlier,
       // it would hit the claim itself, which is the case before this one.
       mail.OnSuccessReceivePostItem.Subscribe(&test, [](const Completion<>&) {
         fault_moments::Watch({.fault = Fault::FailFromThen, .at = 1, .only = "statement"});
       });
       test.Press("GetButton");
       drive.Until("ServerOkButton", 30);
       // Without this, another successful claim would start the fault again.
       mail.OnSuccessReceivePostItem.Unsubscribe(&test);
       test.Shot("claim-unsaved");
       EXPECT_TRUE(test.Tells("ui_notification_claim_unsaved"));
       test.TapOkOfNotice();
       fault_moments::StopWatching();
       // The state in between: the post has left the list, yet its gold is not in the wallet. The
       // 500 must arrive after the restart without another tap.
       EXPECT_EQ(wallet::Balance(GT_GOLD), gold);
       EXPECT_FALSE(drive.Shows("Gift"));
       test.Quit();
       test.StartInLobby();
       test.Drive().Until([&] { return wallet::Balance(GT_GOLD) == gold + 500; }, "the post's gold", 10);
     }},

    {"a claim of a rank reward that the server cannot write is told and stays to be claimed", true,
     [](Told& test) {
       test.OpenMailWith([](server::Operator& server) {
         // With nobody rewarded there would be nothing to claim. A failed ASSERT leaves only this
         // inner function, and the case itself goes on.
         ASSERT_GT(server.RewardRanks({.column = "maxScore", .lastRank = 100, .title = "Top", .goods = {kBillId, 9}}),
                   0);
       });
       Driver& drive = test.Drive();
       const std::int64_t bills = wallet::Balance(GT_BILL);
       test.FailEverySave();
       drive.Tap("GetButton");
       test.SeeNotice("ui_notification_save_failed");
       EXPECT_EQ(wallet::Balance(GT_BILL), bills);
       drive.Until("GetButton", 10);
       test.Mend();
       test.Press("GetButton");
       drive.Until([&] { return wallet::Balance(GT_BILL) == bills + 9; }, "the reward's bills", 10);
     }},

    {"a purchase whose goods cannot be saved says the payment is kept, and delivers it once", false,
     [](Told& test) {
       Driver& drive = test.Drive();
       const std::int64_t bills = wallet::Balance(GT_BILL);
       test.AskToBuyBills();
       // The store's receipt is written, and every save after it fails.
       fault_moments::Watch();
       // Counts the moments that one small safe write passes, and lets as many go by before
       // failing. If the probe took 4, the fault would start at the fifth, so the receipt is kept
       // and the save of the goods is the first to fail.
       const TemporaryFolder probe;
       WriteFileSafely(probe.Path() + "/probe", "x");
       const int receiptMoments = fault_moments::Reached();
       test.FailEverySave(receiptMoments);
       drive.Tap("SandboxPayButton");
       test.SeeNotice("ui_notification_purchase_unsaved", "purchase-unsaved");
       EXPECT_EQ(wallet::Balance(GT_BILL), bills);
       // It is tried again, and not told again.
       drive.Wait(12);
       EXPECT_FALSE(drive.IsVisible("ServerOkButton"));
       test.Mend();
       // Nobody taps here: a repeated try succeeds once saves work, and brings the 60 bills.
       drive.Until([&] { return wallet::Balance(GT_BILL) == bills + 60; }, "the delivery", 20);
       test.Quit();
       test.StartInLobby();
       // Still 60 more and not 120, so the restart does not deliver the same receipt again.
       EXPECT_EQ(wallet::Balance(GT_BILL), bills + 60);
     }},

    {"a purchase whose receipt cannot be kept is not made, and says so", false,
     [](Told& test) {
       Driver& drive = test.Drive();
       const std::int64_t bills = wallet::Balance(GT_BILL);
       test.AskToBuyBills();
       test.FailEverySave();
       drive.Tap("SandboxPayButton");
       test.SeeNotice("ui_notification_payment_not_made", "payment-not-made");
       test.Mend();
       // A payment that had been kept after all could be delivered while the game runs or at the
       // next start, so the bills are compared after this wait and again after a restart.
       drive.Wait(6);
       EXPECT_EQ(wallet::Balance(GT_BILL), bills);
       test.Quit();
       test.StartInLobby();
       EXPECT_EQ(wallet::Balance(GT_BILL), bills);
     }},

    {"a notice closed over the store or the fridge opens nothing else", true,
     [](Told& test) {
       Driver& drive = test.Drive();
       wallet::Add(GT_BILL, 1000);
       test.Press("StoreMenu");
       test.Press("BoxTab");
       test.Press("RandomBox3/BuyButton");
       test.FailEverySave();
       test.Press("PurchaseButton");
       test.TapOkOfNotice();
       test.Mend();
       drive.Wait(1);
       EXPECT_FALSE(drive.IsVisible("InboxPopup"));
       EXPECT_FALSE(drive.IsVisible("AttendancePopup"));
       test.Press("FridgeMenu");
       // Raised by hand, as no failure is needed here: what matters is that the tap on its button
       // does not reach the screen below.
       Game().UIServerNotificationCanvas().ShowPopup("A notice").ShowOkFunc();
       test.TapOkOfNotice();
       drive.Wait(1);
       EXPECT_FALSE(drive.IsVisible("InboxPopup"));
       EXPECT_FALSE(drive.IsVisible("AttendancePopup"));
     }},

    {"the counters round the amount as the short form does", false,
     [](Told& test) {
       // 1234.56 is 1.23456 thousands. Three decimals rounded give 1.235, where cutting off would
       // give 1.234.
       Game().UserManager().m_UserGoodsData.Amount(GT_GOLD) = 1234.56;
       Game().UserManager().SaveGoodsInfo();
       test.Quit();
       test.StartInLobby();
       test.Shot("counters");
       EXPECT_TRUE(test.Drive().Shows("1.235 A"));
     }},

    {"a match left when the game was closed is told so", false,
     [](Told& test) {
       // What a game closed in the middle of a match leaves.
       const MatchMapData& map = *Game().DataManager().GetMatchMapData(300000);
       // Puts the fee in the wallet so that it can be paid. The match is then paid for and never
       // given a result, which is the state the next start has to find.
       wallet::Add(GT_GOLD, map.entrance_fee);
       Game().GAME_MODE = GM_MATCH_AGILITY;
       results::PayEntranceFee(map);
       const std::string told = Localize("ui_notification_match_forfeited_closed", Localize(map.textcode_name),
                                         UtilsClass::DoubleToString(static_cast<double>(map.entrance_fee)));
       test.Quit();
       // Stops at the door, because the notice is expected on the way in and has to be seen before
       // the lobby is used.
       test.StartAtLobbyDoor();
       test.Drive().Until("ServerOkButton", 30);
       test.Shot("match-left");
       EXPECT_TRUE(test.Drive().Shows(told));
     }},
};

TEST_P(Told, EachCaseShowsWhatWasKept) {
  for (const Case& each : kCases) {
    // The parameter is true in the mode without the backend, so these cases run only when it is
    // false.
    if (each.needsBackend && GetParam()) continue;
    // SKEWER_CASE picks the cases whose names hold it.
    if (const char* only = std::getenv("SKEWER_CASE"); only && std::string(each.name).find(only) == std::string::npos)
      continue;
    SCOPED_TRACE(each.name);
    // Each on a device of its own.
    const TemporaryFolder device;
    options.dataDir = device.Path();
    StartInLobby();
    // A failure here ends the whole test, whereas an ASSERT inside a case ends only that case's
    // function and the loop continues.
    ASSERT_TRUE(ConfirmSaves());
    each.run(*this);
    // Mended before Quit, so that nothing saved while closing is made to fail; closed before the
    // end of the round, when the folder `device` stands for goes away.
    Mend();
    Quit();
  }
}

INSTANTIATE_TEST_SUITE_P(, Told, testing::Bool(), InBothModes::NameOf);

}  // namespace
}  // namespace skewer
