#pragma once

#include <string>

#include "platform/scene/component.h"
#include "player/wallet.h"

namespace skewer {

class UINotificationItemCard;
struct StoreItemData;
struct UserStoreItemData;
namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui

// One offer of the store. It draws a row of the store table, and each subclass decides what its button does.
class UIStoreItemBox : public Component {
 public:
  // By the row's id. The title is then the name's key as it stands.
  virtual void Setup(int storeItemID);
  // Hooks for slots that are described by more than a row.
  virtual void Setup(int /*storeItemID*/, int /*targetID*/) {}
  virtual void Setup(const StoreItemData&, UserStoreItemData&, int /*costType*/) {}
  virtual void Setup(const StoreItemData& storeItemData);
  // The purchase button's action.
  virtual void PurchaseItem() {}
  // A row without a rating leaves the letter as it is.
  virtual void SetupRatingText();

  ui::Button& PurchaseButton() const { return *m_purchaseButton; }

  Ref<ui::Image> m_backgroundImage;
  Ref<ui::Image> m_itemImage;
  Ref<ui::Label> m_titleText;
  Ref<ui::Label> m_ratingText;
  Ref<ui::Button> m_purchaseButton;
  Ref<ui::Label> m_purchaseButtonText;
  // A layout may leave it out.
  Ref<ui::Label> m_descText;

 protected:
  void OnCreate() override;

  void ShowPrice(double price);
  // Opens the purchase popup on this slot's card, which it returns.
  Ref<UINotificationItemCard> AskToBuy(std::string priceText, std::string_view priceIcon, Completion<> onConfirmed);
  // The same for a price in goods. A player who is short of them is told so instead, and there is no card.
  Ref<UINotificationItemCard> AskToBuy(wallet::Amount price, Completion<> onConfirmed);
  // From the purchase popup's callback: thanks the player once it has closed.
  // What the item does, told in the purchase popup that AskToBuy opened.
  static void ShowDescription(std::string_view textKey);
  void QueueSuccessNotice();

  const StoreItemData* m_storeItemData = nullptr;
  std::string m_FrameName;
};

}  // namespace skewer
