/*
 * Buys from a sandbox store and checks that paid goods arrive exactly once, whatever cuts their
 * delivery short. A payment leads to the grant, the grant to a save, and the save to the
 * purchase's completion; until then HadPurchased stays true for the bills. The tests break that
 * path by copying the data folder between frames, by failing saves and by starting again. Several
 * run both against a server and in local play, as the options say when the game starts.
 */
#include <deque>
#include <filesystem>

#include "data/tables/store_tables.h"
#include "player/belongings.h"
#include "services/purchases/iap_manager.h"
#include "services/services_test.h"

namespace skewer {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

constexpr char kBills[] = "bills_60";
// Five cards of this stick, 3000 gold and more.
constexpr char kStarter[] = "package_starter";
constexpr int kStarterStick = 10004;

class PurchasesTest : public ServicesTest {
 protected:
  static IAPManager& Store() { return *IAPManager::Instance(); }
  // A stick that is not owned counts as zero, so the tests can compare counts from before and
  // after a purchase.
  static int StarterCards() { return belongings::Owns(kStarterStick) ? belongings::Find(kStarterStick)->count : 0; }

  // The options must be set before this call. Local play has no sign-in, and the backend returned
  // lets a test intercept calls.
  WatchedBackend& StartNewPlayer() {
    WatchedBackend& backend = StartWatched();
    if (!options.local) SignInAsGuest();
    EnterLobby();
    return backend;
  }

  void Ask(const std::string& product) {
    Store().OnPurchaseResult.Subscribe(this, [=, this](bool bought) { Note(product + (bought ? " yes" : " no"))(); });
    Store().BuyProductID(product);
  }

  void Restore() {
    Store().RestorePurchases({this, [this](bool ok) { Note(ok ? "restored" : "failed")(); }});
  }
};

TEST_F(PurchasesTest, OnePurchaseAtATimeIsAnsweredOnceAndOnlyPaymentGrants) {
  options.local = true;
  StartNewPlayer();
  const double bills = wallet::Balance(GT_BILL);
  // The store's dialog has to answer its buttons and the back key in a pause too.
  Game().SetPause(true);

  Ask("no such product");
  Ask(kBills);
  Press("SandboxCancelButton");
  Ask(kBills);
  Drive().Back();
  EXPECT_THAT(TakeNotes(), ElementsAre("no such product no", "bills_60 no", "bills_60 no"));
  EXPECT_EQ(wallet::Balance(GT_BILL), bills);

  Ask(kBills);
  // Asked while the first purchase is still open, so it is refused at once, and its note comes
  // before that of the payment.
  Ask(kStarter);
  Drive().Expect("No money is charged");
  Press("SandboxPayButton");
  EXPECT_THAT(TakeNotes(), ElementsAre("package_starter no", "bills_60 yes"));
  EXPECT_EQ(wallet::Balance(GT_BILL), bills + 60);
  // Bills can be bought again, so a completed purchase of them no longer counts as purchased.
  EXPECT_FALSE(Store().HadPurchased(kBills));
}

TEST_F(PurchasesTest, AGameKilledAtAnyFrameAfterPaymentGetsItsGoodsOnce) {
  for (const bool local : {false, true}) {
    const TemporaryFolder device;
    options.dataDir = device.Path();
    options.local = local;
    StartNewPlayer();
    const double bills = wallet::Balance(GT_BILL);

    // A copy of the data folder, the server's database included, is what a kill would leave behind.
    std::deque<TemporaryFolder> remains;
    std::vector<double> billsAtKill;
    Drive().afterFrame = [&] {
      // Copies are taken only from payment to completion, the stretch in which a kill could lose
      // or double the goods.
      if (!Store().HadPurchased(kBills)) return;
      // Lets the calls under way finish, so that the database is not copied in the middle of a
      // write.
      Engine::Current().Queue()->WaitForAnswers(std::chrono::seconds(60));
      fs::copy(device.Path(), remains.emplace_back().Path(), fs::copy_options::recursive);
      billsAtKill.push_back(wallet::Balance(GT_BILL));
    };
    Ask(kBills);
    Press("SandboxPayButton");
    Settle();
    // These two checks make sure that the copies caught the moments that matter. Local play is
    // excused from the second.
    ASSERT_THAT(billsAtKill, testing::Contains(bills)) << "One kill must come before the grant";
    EXPECT_TRUE(local || billsAtKill.back() == bills + 60) << "One kill must come between grant and completion";

    for (const TemporaryFolder& folder : remains) {
      options.dataDir = folder.Path();
      // The first start must deliver what is missing, and the second must not deliver it again: 60
      // more bills both times, not 120.
      for (int start = 0; start < 2; ++start) {
        StartAtTitle();
        EnterLobby();
        EXPECT_EQ(wallet::Balance(GT_BILL), bills + 60);
        EXPECT_FALSE(Store().HadPurchased(kBills));
      }
    }
    Quit();
    ExpectNothingSecretLogged({device.Path()});
  }
}

TEST_F(PurchasesTest, APurchaseIsNotCompletedUntilItsGoodsAreSaved) {
  WatchedBackend& backend = StartNewPlayer();
  const double bills = wallet::Balance(GT_BILL);
  // An empty result lets a call through. A save that touches the goods table fails as if it had
  // timed out.
  backend.intercept = [](const BackendCall& call) -> std::optional<BackendResult> {
    const auto save = call.As<calls::SaveRows>();
    if (!save || !std::ranges::any_of(save->rows, [](const auto& row) { return row.table == "UserGoodsData"; })) {
      return std::nullopt;
    }
    return BackendResult::Failure(0, backend_error::kTimeout);
  };
  Ask(kBills);
  Press("SandboxPayButton");
  // Time enough for saves to be tried and to fail, while the purchase must stay open.
  Drive().Wait(6);
  EXPECT_TRUE(Store().HadPurchased(kBills));

  backend.intercept = nullptr;
  // Once saves get through, the game completes the purchase by itself. The restart then shows that
  // the bills were really stored, and once.
  Drive().Until([] { return !Store().HadPurchased(kBills); }, "the purchase's completion", 10);
  Game().Restart_APP();
  EnterLobby();
  EXPECT_EQ(wallet::Balance(GT_BILL), bills + 60);
}

TEST_F(PurchasesTest, ADeliveryThatWasCutShortGivesOnlyWhatIsMissing) {
  const auto buyAndStartAgain = [&](const std::function<void()>& mendStorage) {
    const int cards = StarterCards();
    const double gold = wallet::Balance(GT_GOLD);
    Ask(kStarter);
    Press("SandboxPayButton");
    Settle();
    Quit();
    // Runs between two games, so the broken storage lasts until the quit and the next start finds
    // it whole.
    mendStorage();
    StartAtTitle();
    EnterLobby();
    EXPECT_EQ(StarterCards(), cards + 5);
    EXPECT_EQ(wallet::Balance(GT_GOLD), gold + 3000);
  };

  // One table is lost at a time, so that each round leaves a different part of the package
  // undelivered.
  for (const std::string lostTable : {"UserGoodsData", "UserStickData", "UserPackageData"}) {
    SCOPED_TRACE(lostTable);
    const TemporaryFolder online, offline;
    options.dataDir = online.Path();
    options.local = false;
    StartNewPlayer().intercept = [&](const BackendCall& call) -> std::optional<BackendResult> {
      const auto save = call.As<calls::SaveRows>();
      if (!save || !std::ranges::any_of(save->rows, [&](const auto& row) { return row.table == lostTable; })) {
        return std::nullopt;
      }
      return BackendResult::Failure(0, backend_error::kTimeout);
    };
    buyAndStartAgain([] {});

    options.dataDir = offline.Path();
    options.local = true;
    StartNewPlayer();
    // A folder with something in it, under the temporary file's name, keeps this table from being
    // written.
    const std::string obstacle = offline.Path() + "/Data/" + lostTable + ".json.tmp";
    fs::create_directories(obstacle + "/in-the-way");
    buyAndStartAgain([&] { fs::remove_all(obstacle); });
    Quit();
    ExpectNothingSecretLogged({online.Path(), offline.Path()});
  }
}

TEST_F(PurchasesTest, ABoughtPackageLeavesTheOffersAndIsRestoredOnlyWhereItIsMissing) {
  StartNewPlayer();
  const int cards = StarterCards();
  const double gold = wallet::Balance(GT_GOLD);
  Ask(kStarter);
  Press("SandboxPayButton");
  Settle();
  // The package is already there in full, so restoring it succeeds without adding cards or gold.
  Restore();
  EXPECT_THAT(TakeNotes(), ElementsAre("package_starter yes", "restored"));
  EXPECT_EQ(StarterCards(), cards + 5);
  EXPECT_EQ(wallet::Balance(GT_GOLD), gold + 3000);

  Store().CheckRecommandPackage();
  std::vector<std::string> offers;
  // Two offers are left without the bought package, so the third turn comes back to the first.
  for (int turn = 0; turn < 3; ++turn, Store().SetNextRecommandPackage()) {
    offers.push_back(Store().CurRecommandPackage()->in_app_id);
  }
  EXPECT_THAT(offers, ElementsAre("package_master", "package_feast", "package_master"));

  // The same receipts with fresh records.
  options.local = true;
  platform = PlatformKind::IPhone;
  StartAtTitle();
  Restore();
  EnterLobby();
  // Taken before the successful restores. They bring back the five cards, once for both, but no
  // gold.
  const double freshGold = wallet::Balance(GT_GOLD);
  Restore();
  Restore();
  EXPECT_THAT(TakeNotes(), ElementsAre("failed", "restored", "restored")) << "The store was not ready for the first";
  EXPECT_EQ(StarterCards(), cards + 5);
  EXPECT_EQ(wallet::Balance(GT_GOLD), freshGold);
}

}  // namespace
}  // namespace skewer
