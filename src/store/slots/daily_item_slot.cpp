/*
 * Shows one entry of the player's store record and sells it once. The entry gives the item, count,
 * price and sold state, while a matching row of the recommended offers gives what the base slot
 * draws. A confirmed purchase charges, grants, marks the entry and saves, and the slot is redrawn
 * when the action reports back.
 */
#include "store/slots/daily_item_slot.h"

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "framework/language/localize.h"
#include "framework/resources_manager.h"
#include "lobby/frame/lobby_panel.h"
#include "platform/ui.h"
#include "player/action.h"
#include "player/belongings.h"
#include "player/user_manager.h"
#include "store/offers.h"
#include "ui/common/goods/goods_counters.h"
#include "ui/common/notification/notification_item_card.h"
#include "ui/common/rating_style.h"

namespace skewer {
namespace {

const StoreItemData* FindPriceRow(const ItemDataBase& item) {
  for (const StoreItemData* row : OffersOf(SIT_RECOMMAND)) {
    // Type and rating must both match, and the first such row wins.
    if (row->item_type == item.item_type && row->rating_type == item.item_rating) return row;
  }
  return nullptr;
}

}  // namespace

void UIStoreItemBox_Item::Setup(UserStoreItemData& userStoreItemData) {
  m_userStoreItemData = &userStoreItemData;
  m_customData = Game().DataManager().GetItemData(userStoreItemData.id);
  const StoreItemData* row = m_customData ? FindPriceRow(*m_customData) : nullptr;
  GetNode().SetActive(row != nullptr);
  if (!row) return;

  // Comes before the lines that set the item's own picture and title, which it would otherwise
  // overwrite.
  Setup(*row);
  SetupRatingText();
  rating_style::ShowIcon(*m_itemImage, *m_customData);
  m_titleText->text = m_customData->item_type == IT_EMOJI ? "EMOJI" : Localize(m_customData->textcode_name);
  ShowPrice(Price().value.ToDouble());
  m_goodsTypeImage->sprite = IconSprite(Price().type == GT_GOLD ? "coinB" : "coinC");
  m_purchaseButton->SetInteractable(!userStoreItemData.isPurchase);
  m_soldTR->SetActive(userStoreItemData.isPurchase);
}

wallet::Amount UIStoreItemBox_Item::Price() const {
  const UserStoreItemData& entry = *m_userStoreItemData;
  // Gold wins when both are set: gold 500 with bill 20 costs 500 gold, and gold 0 with bill 20
  // costs 20 bills.
  if (entry.gold > 0) return {GT_GOLD, entry.gold};
  return {GT_BILL, entry.bill};
}

void UIStoreItemBox_Item::PurchaseItem() {
  const auto card = AskToBuy(Price(), {this, [this] { OnPurchaseCallBack(); }});
  // There is no card when the player cannot afford the price.
  if (!card) return;
  // AskToBuy has filled the popup from the price row, so the card and description are set again
  // from the item.
  card->SetItemCard(*m_customData);
  ShowDescription(m_customData->textcode_explain);
}

void UIStoreItemBox_Item::OnPurchaseCallBack() {
  UserStoreItemData& entry = *m_userStoreItemData;
  PlayerAction action;
  // The sold mark is tested before the charge, so confirming an entry already sold costs nothing.
  if (entry.isPurchase || !wallet::Charge(action, {Price()})) return;
  belongings::Grant(entry.id, entry.count);
  entry.isPurchase = true;
  Game().UserManager().SaveUserStoreData();
  action.OnDurable({this, [this](bool saved) {
                      // The slot and counters are redrawn whether or not the save worked; the red
                      // dot and the thanks wait for one that did.
                      Setup(*m_userStoreItemData);
                      RefreshGoodsCounters();
                      if (!saved) return;
                      Lobby().UILobbyBottom().SetUpRedDotRefrigeratorMenuBtn();
                      QueueSuccessNotice();
                    }});
}

}  // namespace skewer
