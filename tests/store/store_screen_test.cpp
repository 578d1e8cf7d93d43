/*
 * Plays the store screen through its buttons and checks what purchases, adverts and resets do to
 * the player's holdings. `Held` turns balances and items into one map, `Change` subtracts the maps
 * from before and after some taps, and `CollectBox` takes out what the reward cards show, so that
 * what is left can be compared with a price. `RestartInStore` then quits and starts again to show
 * that the result was saved. These helpers read the running game, so a test has to start it before
 * it calls them.
 */
#include <map>

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "framework/language/localize.h"
#include "lobby/cards/custom_slot.h"
#include "lobby/frame/lobby_panel.h"
#include "lobby/main_popups/store_main_popup.h"
#include "platform/backend.h"
#include "platform/ui.h"
#include "player/belongings.h"
#include "player/user_manager.h"
#include "services/purchases/iap_manager.h"
#include "store/box/box_open_popup.h"
#include "support/game_test.h"
#include "ui/common/notification/notification_popup.h"

namespace skewer {
namespace {

constexpr char kCannotAfford[] = "You can't afford that yet.";
constexpr char kBoxOk[] = "BoxOpenPopup/OkButton";

// Amounts by goods id and cards by item id, without the zeros.
using Holdings = std::map<int, int>;

// An id that is only in `before` starts from 0, so spending the last of something shows as a
// negative amount: {1: 5} - {2: 3} is {1: 5, 2: -3}. Amounts that come to 0 are erased, because a
// map with a 0 entry does not equal one without it.
Holdings operator-(Holdings after, const Holdings& before) {
  for (const auto& [id, amount] : before) after[id] -= amount;
  std::erase_if(after, [](const auto& each) { return each.second == 0; });
  return after;
}

Holdings Held() {
  // Currencies and items share one map, so no item may have the id of a currency: its count would
  // replace the balance.
  Holdings held{{kGoldId, wallet::Balance(GT_GOLD)},
                {kBillId, wallet::Balance(GT_BILL)},
                {kGrumePointId, wallet::Balance(GT_GRUME_POINT)}};
  for (const EITEM_TYPE kind : {IT_STICK, IT_ACC, IT_GAS, IT_FOOD, IT_SKILL, IT_EMOJI}) {
    for (const OwnedItem& item : Game().UserManager().ItemList(kind)->userItemDataList) held[item->id] = item->count;
  }
  // Subtracting nothing changes no amount, but it runs the erasing step, so balances of 0 drop
  // out.
  return held - Holdings();
}

// Through real input, against the embedded server unless a test says otherwise.
class StoreScreenTest : public GameTest {
 protected:
  static std::vector<UserStoreItemData>& DailyList() { return Game().UserManager().m_UserStoreData.itemList; }
  static std::vector<int> DailyIds() {
    std::vector<int> ids;
    for (const UserStoreItemData& entry : DailyList()) ids.push_back(entry.id);
    return ids;
  }
  // The wallet is changed by the difference, which may be negative: from 500, a target of 99 adds
  // -401.
  static void SetBalance(EGOODS_TPYE type, double amount) { wallet::Add(type, amount - wallet::Balance(type)); }

  // Waits until each button can be tapped, so one list of names can lead through popups that open
  // one after the other.
  void Press(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
      Drive().Until([&] { return Drive().CanTap(name); }, name, 10);
      Drive().Tap(name);
      Drive().Wait(0.7f);
    }
  }

  bool IsLive(std::string_view button) {
    return std::ranges::any_of(Drive().Buttons(), [&](const std::string& path) { return path.ends_with(button); });
  }

  void EnterStore(std::string_view tab) {
    StartInLobby();
    Press({"StoreMenu", tab});
  }

  // What the steps changed of the player's holdings.
  Holdings Change(std::initializer_list<std::string_view> names) {
    const Holdings before = Held();
    Press(names);
    return Held() - before;
  }

  void RestartInStore(std::string_view tab) {
    // Taken before the game quits, because `Held` asks the running game.
    const Holdings held = Held();
    Quit();
    // The same seed would draw the same daily list again.
    options.seed = 77;
    EnterStore(tab);
    EXPECT_EQ(Held(), held);
  }

  // Sees a tapped box out, and the notice below it. What its cards tell of is taken out of `change`.
  void CollectBox(Holdings& change) {
    Drive().Until(kBoxOk);
    for (const Node* card : LobbyPopups().BoxOpenPopup().GetNode().Child("FrameImage").Children()) {
      if (!card->IsActive()) continue;
      const auto& slot = card->Get<UICustomSlotReward>();
      // A card with item data counts under the item's id. The cards without it are told apart by
      // name.
      const int id = slot.ItemData() ? slot.ItemData()->id : card->Name() == "GoldCard" ? kGoldId : kGrumePointId;
      // The first character is the mark before the number, so `x9` gives 9 and `+4` gives 4. An
      // amount that the cards explain in full disappears from `change`.
      change = change - Holdings{{id, std::stoi(slot.m_CountText->text.substr(1))}};
    }
    Press({kBoxOk, "NoticeOkButton"});
  }
};

// The tab of the section in view stands out, whether the store glided there or was dragged, and the purchase popup
// says what the item does.
TEST_F(StoreScreenTest, TheTabInViewIsMarkedAndAPurchaseSaysWhatTheItemDoes) {
  options.local = true;
  EnterStore("DailyTab");
  // Returns every marked tab and not just the first, so two tabs marked at once fail the checks
  // below as well.
  const auto marked = [] {
    std::vector<std::string> names;
    for (const char* tab : {"PackageTab", "DailyTab", "BoxTab", "GoodsTab"}) {
      const Sprite* face = Scenes::FindNode(tab)->Get<ui::Image>().sprite;
      if (face && face->name == "button_gold") names.push_back(tab);
    }
    return names;
  };
  Drive().Wait(3);
  EXPECT_THAT(marked(), testing::ElementsAre("DailyTab"));
  Press({"GoodsTab"});
  EXPECT_THAT(marked(), testing::ElementsAre("GoodsTab"));
  // Each drag goes 900 to the right, which pulls the store back towards its first section without
  // a tap on a tab.
  Play("drag 300 400 1200 400\nwait 1\ndrag 300 400 1200 400\nwait 1\ndrag 300 400 1200 400\nwait 1");
  EXPECT_THAT(marked(), testing::ElementsAre("PackageTab"));

  Press({"DailyTab"});
  Drive().Wait(3);
  SetBalance(GT_GOLD, 1e6);
  SetBalance(GT_BILL, 1e4);
  const ItemDataBase& item = *Game().DataManager().GetItemData(DailyList()[0].id);
  Press({"DailyItem1/BuyButton"});
  EXPECT_EQ(LobbyPopups().UILobbyNotificationPopup().m_purchaseDescription->text, Localize(item.textcode_explain));
  EXPECT_TRUE(Drive().IsVisible("Purchase/Description"));
  Press({"NoticeCloseButton", "BoxTab", "RandomBox1/BuyButton"});
  EXPECT_NE(LobbyPopups().UILobbyNotificationPopup().m_purchaseDescription->text, "");
}

TEST_F(StoreScreenTest, BoxesAndGoldTakeExactlyTheirPriceAndAShortBalanceChangesNothing) {
  EnterStore("BoxTab");
  const struct {
    std::string tab, slot;
    EGOODS_TPYE currency;
    int price;
    Holdings change;
  } offers[] = {{"BoxTab", "GrumeBox", GT_GRUME_POINT, 100, {{kGrumePointId, -100}}},
                {"BoxTab", "RandomBox3", GT_BILL, 150, {{kBillId, -150}}},
                {"BoxTab", "RandomBox1", GT_BILL, 20, {{kBillId, -20}}},
                {"GoodsTab", "GoldPack2", GT_BILL, 50, {{kBillId, -50}, {kGoldId, 6000}}}};
  // Each offer is tried one short of its price, then at exactly its price, where the popup is
  // first closed and then used to buy. For the grume box that means 99 points and then 100.
  for (const auto& offer : offers) {
    SCOPED_TRACE(offer.slot);
    const std::string buy = offer.slot + "/BuyButton";
    SetBalance(offer.currency, offer.price - 1);
    Press({offer.tab, buy});
    Drive().Expect(kCannotAfford);
    Press({"NoticeOkButton"});

    SetBalance(offer.currency, offer.price);
    EXPECT_EQ(Change({buy, "NoticeCloseButton"}), Holdings());
    Holdings change = Change({buy, "PurchaseButton"});
    const bool isBox = offer.tab == "BoxTab";
    Press({isBox ? "RewardButton" : "NoticeOkButton"});
    // A box may hold the currency that it costs. If 100 points are paid and 4 come out, `change`
    // holds -96, and taking off the card's 4 leaves the price, -100.
    if (isBox) CollectBox(change);
    EXPECT_EQ(change, offer.change);
  }
  RestartInStore("BoxTab");
}

TEST_F(StoreScreenTest, TheBackKeyWaitsForTheLastCardAndASmallerBoxShowsOnlyItsOwn) {
  options.local = true;
  EnterStore("BoxTab");
  const StoreItemData& offer = *FindBoxOffer(400001);
  ShowBoxPrize({10, 2, {{IT_STICK, 10001, 0, 7}, {IT_GAS, 30002, 0, 9}}}, offer);
  // Back is pressed before the box is opened, right after, and once the gold card is there. None
  // of these may close the popup or skip ahead, so the second item card is still to come.
  Play("back\nwait 0.5\ntap RewardButton\nback\nuntil GoldCard\nback\nwait 0.55");
  EXPECT_TRUE(Drive().IsVisible("ItemCard0"));
  EXPECT_FALSE(Drive().IsVisible("ItemCard1"));
  Play("until BoxOpenPopup/OkButton\nexpect x9\nback");
  EXPECT_FALSE(Drive().IsVisible("BoxOpenPopup"));
  EXPECT_TRUE(Drive().IsVisible("StorePopup"));

  // This prize has points alone, so any other card in view would be left over from the larger box.
  ShowBoxPrize({.grumePoint = 4}, offer);
  Play("wait 0.5\ntap RewardButton\nuntil BoxOpenPopup/OkButton\nexpect +4");
  EXPECT_FALSE(Drive().IsVisible("GoldCard"));
  EXPECT_FALSE(Drive().IsVisible("ItemCard0"));
}

TEST_F(StoreScreenTest, ADailyItemIsSoldOnceUntilMidnightOrAPaidReset) {
  // Local records are saved only when they change, so quitting cannot make up for a missing save.
  for (const bool local : {false, true}) {
    options.local = local;
    // The restart below changes the seed, so each pass sets it again.
    options.seed = 1;
    EnterStore("DailyTab");
    SetBalance(GT_GOLD, 10000);
    SetBalance(GT_BILL, 100);
    // A copy, because the reset further down replaces the list.
    const UserStoreItemData entry = DailyList()[4];
    const std::vector<int> today = DailyIds();
    const Holdings before = Held();
    Press({"DailyItem5/BuyButton"});
    // The place is kept instead of the name, so the second tap lands there even if the first has
    // already closed the popup. The item must still be charged and granted once.
    const Vec2 confirm = LobbyPopups().UILobbyNotificationPopup().m_PurchaseButton->GetNode().WorldPosition();
    for (int taps = 0; taps < 2; ++taps) Drive().TapAt(confirm);
    const Holdings price{{kGoldId, entry.gold}, {kBillId, entry.bill}};
    // A price of 0 in one currency drops out: 3 pieces for 500 gold and 0 bills give {item: 3,
    // gold: -500}.
    EXPECT_EQ(Held() - before, (Holdings{{entry.id, entry.count}} - price));

    RestartInStore("DailyTab");
    EXPECT_EQ(DailyIds(), today);
    EXPECT_FALSE(IsLive("DailyItem5/BuyButton"));

    // The reset costs 10 points, so 9 change nothing, and neither does cancelling with 10.
    SetBalance(GT_GRUME_POINT, 9);
    EXPECT_EQ(Change({"ResetButton", "NoticeOkButton"}), Holdings());
    SetBalance(GT_GRUME_POINT, 10);
    EXPECT_EQ(Change({"ResetButton", "NoticeCancelButton"}), Holdings());
    EXPECT_EQ(DailyIds(), today);
    EXPECT_EQ(Change({"ResetButton", "NoticeOkButton"}), (Holdings{{kGrumePointId, -10}}));
    const std::vector<int> second = DailyIds();
    EXPECT_NE(second, today);
    EXPECT_TRUE(IsLive("DailyItem5/BuyButton"));

    // One second more than the 86400 of a day. The countdown reads zero but the list in view
    // stays, and the next one is drawn when the store is entered again.
    Play("clock 86401\nwait 0.1\nexpect 00:00:00");
    EXPECT_EQ(DailyIds(), second);
    Press({"PlayMenu", "StoreMenu"});
    EXPECT_NE(DailyIds(), second);
    Quit();
  }
}

TEST_F(StoreScreenTest, AdSlotsPayForAWholeVideoAndRestSeparately) {
  EnterStore("DailyTab");
  EXPECT_EQ(Change({"AdSlot2/BuyButton", "SkipAdButton"}), Holdings());
  EXPECT_EQ(Change({"AdSlot2/BuyButton", "NoticeOkButton"}), (Holdings{{kBillId, 5}}));
  // The last digit is left out, so any second from 00:29:50 to 00:29:59 fits a rest of 30 minutes
  // that has just begun.
  Drive().Expect("00:29:5");

  Holdings change = Change({"AdSlot1/BuyButton", "RewardButton"});
  EXPECT_GE(change[kGoldId], 80);
  CollectBox(change);
  EXPECT_EQ(change, Holdings());

  RestartInStore("DailyTab");
  EXPECT_FALSE(IsLive("AdSlot1/BuyButton"));
  // These 20 minutes end the rest of the first slot but not the 30 minutes of the second.
  Play("clock 1200\nwait 0.1");
  EXPECT_TRUE(IsLive("AdSlot1/BuyButton"));
  EXPECT_FALSE(IsLive("AdSlot2/BuyButton"));
}

// The slot shows its rest once the reward's save is answered; a tap before that shows no video and pays nothing.
TEST_F(StoreScreenTest, AnAdSlotTappedAgainBeforeItsRewardIsSavedPaysNothingMore) {
  EnterStore("DailyTab");
  const double bills = wallet::Balance(GT_BILL);
  // Holds back the answer to the save, which keeps open the time between the payment into the
  // wallet and the start of the slot's rest.
  Backend().StopQueue();
  Press({"AdSlot2/BuyButton"});
  Drive().Until([&] { return wallet::Balance(GT_BILL) == bills + 5; }, "the video's bills", 60);
  EXPECT_EQ(Change({"AdSlot2/BuyButton"}), Holdings());
  EXPECT_FALSE(Drive().CanTap("SkipAdButton"));
  Backend().StartQueue();
  Press({"NoticeOkButton"});
  RestartInStore("DailyTab");
  EXPECT_EQ(wallet::Balance(GT_BILL), bills + 5);
  EXPECT_FALSE(IsLive("AdSlot2/BuyButton"));
}

TEST_F(StoreScreenTest, OnlyTheBillPackThatIsPaidForIsGranted) {
  EnterStore("GoodsTab");
  EXPECT_EQ(Change({"BillPack3/BuyButton", "PurchaseButton", "SandboxCancelButton"}), Holdings());
  EXPECT_EQ(Change({"BillPack1/BuyButton", "PurchaseButton", "SandboxPayButton", "NoticeOkButton"}),
            (Holdings{{kBillId, 60}}));
  RestartInStore("GoodsTab");
}

TEST_F(StoreScreenTest, PackagesAreOfferedInTurnUntilAllAreBought) {
  StartInLobby();
  Play("expect Starter Pack\nwait 20\nexpect Master Pack");
  EXPECT_EQ(Change({"PackageButton", "BuyPackageButton", "SandboxCancelButton"}), Holdings());
  Holdings change = Change({"BuyPackageButton", "SandboxPayButton", "RewardButton"});
  CollectBox(change);
  EXPECT_EQ(change, (Holdings{{10009, 3}, {20009, 3}, {30009, 3}}));
  EXPECT_FALSE(IsLive("BuyPackageButton"));

  // The offer moves on to the feast while the starter pack is being paid for.
  Press({"PlayMenu", "PackageButton", "BuyPackageButton"});
  // The offer changes while the payment for another pack is open. What is granted must follow the
  // pack that the payment was started for, not the one now on show.
  IAPManager::Instance()->SetNextRecommandPackage();
  Lobby().UILobbyMainPopUp().StorePopup->Setup();
  EXPECT_EQ(Change({"SandboxPayButton", "NoticeOkButton"}),
            (Holdings{{10004, 5}, {40021, 1}, {kGoldId, 3000}, {kBillId, 50}}));

  change = Change({"BuyPackageButton", "SandboxPayButton", "RewardButton"});
  CollectBox(change);
  EXPECT_EQ(change, (Holdings{{kGoldId, 10000}, {kBillId, 100}, {kGrumePointId, 200}}));

  RestartInStore("PackageTab");
  Drive().Expect("You own every pack");
  Press({"PlayMenu"});
  EXPECT_FALSE(Drive().IsVisible("PackageButton"));
}

}  // namespace
}  // namespace skewer
