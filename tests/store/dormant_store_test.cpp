/*
 * Sets up the older store sections and slots on a screen made by hand, and compares their titles
 * and purchases with the offer tables. BuildScreen() has to come first in a test, as it starts the
 * game and puts the screen over the lobby. The sections are then found in the scene and filled by
 * Setup(), after which Shown() reads the slots back.
 */
#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "framework/language/localize.h"
#include "lobby/frame/lobby_panel.h"
#include "player/user_manager.h"
#include "player/wallet.h"
#include "store/dormant/plain_slots.h"
#include "store/dormant/split_sections.h"
#include "store/offers.h"
#include "store/slots/ad_slot.h"
#include "store/slots/box_slots.h"
#include "store/slots/daily_item_slot.h"
#include "store/slots/goods_slots.h"
#include "store/slots/slot_layout.h"
#include "support/game_test.h"

namespace skewer {
namespace {

using Titles = std::vector<std::string>;

// The slots need the lobby's popups and counters, so they are tried on a screen laid over it.
class OlderStore : public GameTest {
 protected:
  // The game runs without a server here.
  OlderStore() { options.local = true; }

  // It is created once it is whole, as a scene is.
  void BuildScreen(const std::function<void(ui::Builder screen)>& build) {
    // The screen stays inactive until build() returns, so the fields that build() fills after
    // adding a component, such as m_randomBoxTR, are set before the component comes to life.
    StartInLobby();
    const auto screen = ui::Builder(Lobby().GetNode().Child("Bars")).Column("Screen").Hidden();
    build(screen);
    screen.GetNode().SetActive(true);
    Drive().RunFrames();
  }

  // Slots are numbered from 1 after their row, which is where a path such as "OldGold1/BuyButton"
  // comes from.
  template <typename Slot>
  static ui::Builder Row(ui::Builder parent, const std::string& name, std::size_t slots) {
    const auto row = parent.Row(name);
    for (std::size_t i = 1; i <= slots; ++i) store_cards::Offer<Slot>(row, name + std::to_string(i), "");
    return row;
  }

  // A slot that its section has hidden is not listed, so a spare one left on show would appear as
  // an extra title.
  static Titles Shown(const std::string& row) {
    Titles titles;
    for (const auto& slot : Scenes::FindNode(row)->FindAllBelow<UIStoreItemBox>()) {
      titles.push_back(slot->m_titleText->text);
    }
    return titles;
  }

  static Titles NamesOf(const std::vector<const StoreItemData*>& offers) {
    Titles names;
    for (const StoreItemData* offer : offers) names.push_back(Localize(offer->textcode_name));
    return names;
  }

  // A reference into the player's own record, so a test can mark or replace entries in place.
  static std::vector<UserStoreItemData>& DailyList() { return Game().UserManager().m_UserStoreData.itemList; }
};

TEST_F(OlderStore, EachSectionShowsItsOffersInOrderAndHidesASpareSlot) {
  BuildScreen([](ui::Builder screen) {
    Row<UIStoreItemBox_Bill>(screen, "OldBills", OffersOf(SIT_BILL).size() + 1).With<UIStoreBill>();
    Row<UIStoreItemBox_FrontAds>(screen, "OldAds", OffersOf(SIT_FRONT_ADS).size() + 1).With<UIStoreFrontAds>();
    auto& mixed = screen.Add<UIStoreBoxAndCoin>();
    mixed.m_randomBoxTR = Row<StoreRandomBox>(screen, "OldBoxes", BillBoxOffers().size() + 1);
    // One slot for the gold offers, which therefore shows the first of them, while the other rows
    // have a slot too many.
    mixed.m_coinTR = Row<UIStoreItemBox_Gold>(screen, "OldGold", 1);
  });
  Scenes::Find<UIStoreBill>()->Setup();
  Scenes::Find<UIStoreFrontAds>()->Setup();
  Scenes::Find<UIStoreBoxAndCoin>()->Setup();

  const StoreItemData& pack = *OffersOf(SIT_GOLD).front();
  EXPECT_EQ(Shown("OldBills"), NamesOf(OffersOf(SIT_BILL)));
  EXPECT_EQ(Shown("OldAds"), NamesOf(OffersOf(SIT_FRONT_ADS)));
  EXPECT_EQ(Shown("OldBoxes"), NamesOf(BillBoxOffers()));
  EXPECT_EQ(Shown("OldGold"), NamesOf({&pack}));

  // Adds the price of the pack, so that the purchase can be afforded whatever the balance was.
  wallet::Add(GT_BILL, pack.bill);
  const double gold = wallet::Balance(GT_GOLD);
  Play("tap OldGold1/BuyButton\nwait 0.5\ntap PurchaseButton");
  EXPECT_EQ(wallet::Balance(GT_GOLD), gold + pack.gold);
}

TEST_F(OlderStore, TheDailySectionDrawsAListOnlyWhereThereIsNone) {
  BuildScreen([](ui::Builder screen) {
    const auto items = screen.Row("OldDaily");
    // Seven slots for a list of six, so one of them has to be hidden.
    for (int i = 0; i < 7; ++i) store_cards::DailyItem(items, "Item");
    screen.Add<UIStoreRecommandItem>().resetTimeText = screen.Label("TimeLeft", "", theme::kBody);
  });
  UIStoreRecommandItem& section = *Scenes::Find<UIStoreRecommandItem>();
  section.Setup();
  Drive().RunFrames();
  EXPECT_EQ(Shown("OldDaily").size(), 6u);
  EXPECT_THAT(section.resetTimeText->text, testing::MatchesRegex("..:..:.."));

  // Serves as a marker: a list drawn anew by the second Setup() would have lost it.
  DailyList().front().isPurchase = true;
  Play("clock 200000");
  section.Setup();
  EXPECT_TRUE(DailyList().front().isPurchase);
}

TEST_F(OlderStore, APlainBoxSlotOnlyMarksItsDailyEntryAsBought) {
  BuildScreen([](ui::Builder screen) { Row<UIStoreItemBox_Box>(screen, "Plain", 1); });
  const StoreItemData& offer = *BillBoxOffers().front();
  // The offer stands second, so the slot has to find its entry by id and not take the first.
  DailyList() = {{.id = offer.id + 1}, {.id = offer.id}};
  Scenes::Find<UIStoreItemBox_Box>()->Setup(offer.id);
  // The slot shows the bare text code, where the sections above show the localized name.
  EXPECT_EQ(Shown("Plain"), Titles{offer.textcode_name});

  Drive().Tap("Plain1/BuyButton");
  EXPECT_FALSE(DailyList()[0].isPurchase);
  EXPECT_TRUE(DailyList()[1].isPurchase);
}

}  // namespace
}  // namespace skewer
