/*
 * Draws a store row on a slot and opens the purchase popup for it. Setup keeps a pointer to the
 * row, which the rating and the popup read later, so it must come before them and the row must
 * outlive the slot's use of it. The AskToBuy for goods checks the balance, then hands a formatted
 * price to the one that fills the popup. Charging and granting are left to the callback the
 * subclass passes in.
 */
#include "store/slots/store_item_box.h"

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "framework/language/localize.h"
#include "framework/resources_manager.h"
#include "framework/text_format.h"
#include "lobby/frame/lobby_panel.h"
#include "platform/ui.h"
#include "ui/common/notification/notification_popup.h"
#include "ui/common/rating_style.h"

namespace skewer {
namespace {

// The cast drops the fraction: 1234.9 is formatted as 1234.
std::string PriceText(double price) { return FormatScore(static_cast<std::int64_t>(price)); }

}  // namespace

// PurchaseItem is virtual, so the click runs the subclass's version. The button must be assigned
// by the time this is called.
void UIStoreItemBox::OnCreate() { m_purchaseButton->onClick.Subscribe(this, &UIStoreItemBox::PurchaseItem); }

void UIStoreItemBox::Setup(int storeItemID) {
  const auto& offers = Game().DataManager().serializableStoreItemData.StoreItemDatas;
  const StoreItemData* offer = FindRow(offers, &StoreItemData::id, storeItemID);
  // An unknown id leaves the slot showing what it showed before.
  if (!offer) return;
  // The qualified name bypasses virtual dispatch, so a subclass's Setup for a row does not run on
  // this path.
  UIStoreItemBox::Setup(*offer);
  m_titleText->text = offer->textcode_name;
}

void UIStoreItemBox::Setup(const StoreItemData& storeItemData) {
  m_storeItemData = &storeItemData;
  m_itemImage->sprite = IconSprite(storeItemData.icon_name);
  m_titleText->text = Localize(storeItemData.textcode_name);
  if (m_descText) m_descText->text = Localize(storeItemData.textcode_explain);
  if (storeItemData.rating_type != RT_NONE) rating_style::ShowFrame(*m_backgroundImage, storeItemData.rating_type);
  // Read after ShowFrame, so that the purchase card gets the frame chosen for the rating. Without
  // a sprite the earlier name stays.
  if (m_backgroundImage->sprite) m_FrameName = m_backgroundImage->sprite->name;
}

void UIStoreItemBox::SetupRatingText() {
  if (m_storeItemData->rating_type != RT_NONE) rating_style::ShowLetter(*m_ratingText, m_storeItemData->rating_type);
}

void UIStoreItemBox::ShowPrice(double price) { m_purchaseButtonText->text = PriceText(price); }

Ref<UINotificationItemCard> UIStoreItemBox::AskToBuy(std::string priceText, std::string_view priceIcon,
                                                     Completion<> onConfirmed) {
  const auto card = LobbyPopups()
                        .UILobbyNotificationPopup()
                        .ShowPuchasePopup(std::move(onConfirmed))
                        .SetPurchaseButton(std::move(priceText), priceIcon)
                        .ShowPurchaseCard(0);
  card->SetItemCard(m_FrameName, m_storeItemData->icon_name, m_storeItemData->textcode_name);
  ShowDescription(m_storeItemData->textcode_explain);
  return card;
}

Ref<UINotificationItemCard> UIStoreItemBox::AskToBuy(wallet::Amount price, Completion<> onConfirmed) {
  // Nothing is taken here. The balance may change while the popup is open, so the callback has to
  // charge and check for itself.
  if (!wallet::CanAfford(price.type, price.value)) {
    LobbyPopups().UILobbyNotificationPopup().ShowMessage("notification_purchase_fail_goods");
    return nullptr;
  }
  return AskToBuy(PriceText(price.value.ToDouble()), Game().DataManager().GetGoodsData(price.type)->icon_name,
                  std::move(onConfirmed));
}

void UIStoreItemBox::ShowDescription(std::string_view textKey) {
  // An empty key is not looked up; it clears the text, so that no earlier description stays in the
  // popup.
  LobbyPopups().UILobbyNotificationPopup().SetPurchaseDescription(textKey.empty() ? "" : Localize(textKey));
}

void UIStoreItemBox::QueueSuccessNotice() {
  // A commit answered by the server comes after the question that led to it has closed.
  LobbyPopups().UILobbyNotificationPopup().QueueMessage("ui_noti_purchase_success");
}

}  // namespace skewer
