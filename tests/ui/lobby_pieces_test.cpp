/*
 * Tries the pieces that lie over the lobby: the counters of goods, the notification popup and the
 * panel on which gains fly to their counter. The fixture builds all three on one canvas. The popup
 * tests chain callbacks and queued messages and then leave by each button or the back key, and the
 * flight test follows the effects from a gain to their arrival.
 */
#include "data/data_manager.h"
#include "framework/language/localize.h"
#include "player/wallet.h"
#include "support/managers_test.h"
#include "ui/common/goods/fly_goods_panel.h"
#include "ui/common/goods/goods_counters.h"
#include "ui/common/goods/goods_layout.h"
#include "ui/common/notification/notification_layout.h"
#include "ui/common/notification/notification_popup.h"

namespace skewer {
namespace {

class LobbyPieces : public ManagersTest {
 protected:
  LobbyPieces() {
    BuildScreen([&](ui::Builder canvas) {
      canvas.Image("Background", "bg_market");
      counters = BuildGoodsCounters(canvas, ui::At(ui::kTopRight, kGoodsCountersSize, {-120, -22}));
      popup = BuildNotificationPopup(canvas).Hidden();
      flight = BuildFlyGoodsPanel(canvas);
    });
  }

  // Each callback appends its mark to one string, so a test sees which callbacks ran and also in
  // what order.
  Completion<> Mark(const std::string& mark) {
    return {scope, [this, mark] { ran += mark; }};
  }
  // An effect that has landed is switched off but remains a child of the panel, and it no longer
  // counts here.
  std::size_t Flying() const { return flight->GetNode().FindAllBelow<UIGoodsMoveEffect>().size(); }

  Ref<UIGoods> counters;
  Ref<UILobbyNotificationPopup> popup;
  Ref<UIFlyGoodsPanel> flight;
  std::string ran;
};

TEST_F(LobbyPieces, EachWayOutOfAQuestionRunsOnlyItsOwnCallbackAndThenWhatWasQueued) {
  // The back key runs none of the three callbacks, only what was added to run afterwards, hence
  // the mark with nothing before its space.
  const std::pair<std::string, std::string> ways[] = {{"NoticeOkButton", "ok after"},
                                                      {"NoticeCancelButton", "cancel after"},
                                                      {"NoticeCloseButton", "close after"},
                                                      {"back", " after"}};
  for (const auto& [way, expected] : ways) {
    ran.clear();
    popup->ShowNoticePopup("Sure?").ShowNoticeOkFunc(Mark("ok")).ShowNoticeCancleFunc(Mark("cancel"));
    popup->ShowCloseFunc(Mark("close")).AfterFuncAdd(Mark(" after"));
    driver.Wait(0.3f);
    way == "back" ? driver.Back() : driver.Tap(way);
    EXPECT_EQ(ran, expected);
    EXPECT_FALSE(driver.Shows("Sure?"));
  }
}

TEST_F(LobbyPieces, AQueuedNoticeFollowsAPurchaseWithItsOwnButtonsAndBackKey) {
  const std::string success = Localize("ui_noti_purchase_success");
  // The message is queued while the purchase popup is still closing, from its own callback, so it
  // must survive that closing and then show without the price.
  popup->ShowPuchasePopup({scope, [&] { popup->QueueMessage("ui_noti_purchase_success"); }});
  popup->SetPurchaseButton("1,200", "coinB");
  driver.Wait(0.3f);
  driver.Tap("PurchaseButton");
  EXPECT_TRUE(driver.Shows(success));
  EXPECT_FALSE(driver.Shows("1,200"));

  // Also when the notice before it is left by a button without a callback, or by the back key.
  popup->QueueMessage("name_gold");
  driver.Wait(0.3f);
  driver.Tap("NoticeOkButton");
  EXPECT_TRUE(driver.Shows(Localize("name_gold")));
  popup->QueueMessage("ui_noti_purchase_success");
  driver.Back();
  EXPECT_TRUE(driver.Shows(success));
  driver.Back();
  EXPECT_FALSE(driver.Shows(success));
  // The back key that closed the last notice was used up by it and did not also ask whether to
  // quit.
  EXPECT_FALSE(driver.IsVisible("QuitButton"));
}

TEST_F(LobbyPieces, ACardKeepsNothingOfTheItemBeforeIt) {
  const GasItemData& gas = *Game().DataManager().GetGasData(30001);
  const auto card = popup->ShowPuchasePopup({}).ShowPurchaseCard(0);
  const ui::Builder parts(card->GetNode());
  card->SetItemCard(gas);
  EXPECT_EQ(parts["IconImage"].Get<ui::Image>().color, gas.icon_color);
  card->SetStarCount(RT_EPIC);
  EXPECT_EQ(parts["Rating"].Get<ui::Label>().text, "A");
  EXPECT_EQ(parts["Rating"].Get<ui::Label>().style.color, Color::Hex(0xC88CFF));

  // The second item names no rating or colour, so the "A" and the tint of the first must be
  // cleared rather than left standing.
  card->SetItemCard("item_back_Large", "coinB", "name_gold");
  EXPECT_EQ(parts["Rating"].Get<ui::Label>().text, "");
  EXPECT_EQ(parts["IconImage"].Get<ui::Image>().color, Color::White());
  // An index without a card gives an empty reference.
  EXPECT_FALSE(popup->ShowPurchaseCard(99));
}

TEST_F(LobbyPieces, AGainShowsOnItsCounterAndFliesThereEvenIfTheCounterMoves) {
  // Adding the difference brings the balance to exactly 12340, whatever the player starts with,
  // and the counter shows that as "12.34 A".
  wallet::Add(GT_BILL, 12340 - wallet::Balance(GT_BILL));
  ShowGoodsGain(GT_BILL);
  EXPECT_EQ(counters->billText->text, "12.34 A");
  EXPECT_EQ(Flying(), 10u);

  // The counter moves while the ten effects are in the air, so they must aim at where its icon is
  // now and not where it was at the start.
  counters->GetNode().SetPosition({-600, -500});
  const Node& first = flight->GetNode().Child(0);
  driver.Until([&] { return !first.IsActive(); }, "the first arrival", 1);
  EXPECT_LT(Distance(first.WorldPosition(), counters->billImage->GetNode().WorldPosition()), 0.01f);
  EXPECT_EQ(Flying(), 9u);

  for (int gain = 0; gain < 4; ++gain) ShowGoodsGain(GT_GOLD);
  // No child of the panel is idle, so the effect that landed is in use again before the panel
  // holds more than it needs.
  EXPECT_EQ(Flying(), flight->GetNode().Children().size());
  driver.Wait(2.2f);
  EXPECT_EQ(Flying(), 0u);

  flight->m_TargetRect = counters->IconOf(GT_GRUME_POINT);
  flight->TestFly();
  EXPECT_EQ(Flying(), 10u);
  flight->SetGoodsFlyStop();
  EXPECT_EQ(Flying(), 0u);
}

}  // namespace
}  // namespace skewer
