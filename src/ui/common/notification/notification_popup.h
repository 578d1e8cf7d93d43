#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene.h"
#include "ui/common/notification/notification_item_card.h"

namespace skewer {

namespace ui {
class Button;
}

// The lobby's one popup for notices, confirmations and purchases, driven by chained calls:
//
//   popup.ShowNoticePopup(question).ShowNoticeOkFunc({this, [this] { Reset(); }}).ShowNoticeCancleFunc();
//
// A button runs its callback and then closes the popup, so a callback queues a follow-up message with AfterFuncAdd
// instead of opening it. The back key closes the popup without any button's callback.
class UILobbyNotificationPopup final : public Component {
 public:
  // With no buttons yet.
  UILobbyNotificationPopup& ShowNoticePopup(std::string text);
  // Without a label they read "OK" and "Cancel".
  UILobbyNotificationPopup& ShowNoticeOkFunc(Completion<> func = {}, std::optional<std::string> label = {});
  UILobbyNotificationPopup& ShowNoticeCancleFunc(Completion<> func = {}, std::optional<std::string> label = {});
  UILobbyNotificationPopup& ShowCloseFunc(Completion<> func = {});

  // With the close cross, and no cards yet.
  UILobbyNotificationPopup& ShowPuchasePopup(Completion<> func);
  // Without an icon's name, for real money, the button shows the price alone.
  UILobbyNotificationPopup& SetPurchaseButton(std::string price, std::string_view iconName = {});
  // Empty beyond the last card.
  Ref<UINotificationItemCard> ShowPurchaseCard(int index);
  // What the item does, under the cards; an empty text shows none.
  UILobbyNotificationPopup& SetPurchaseDescription(std::string text);

  // The usual notice: the text of that key, with OK and the close cross.
  void ShowMessage(std::string_view textKey);
  // The same, at once, or once the popup has closed should it be open, as it is in a button's callback.
  void QueueMessage(std::string textKey);

  // Runs once, after the next close.
  void AfterFuncAdd(Completion<> func);
  void ClosePopUp();
  void ReleaseBtns();
  void ReleseFunc();

  void OnClickOk() { Answer(OnOkFunc); }
  void OnClickCancle() { Answer(OnCancleFunc); }
  void OnClickClose() { Answer(OnCloseFunc); }
  void OnClickPurchase() { Answer(std::exchange(OnPurchaseFunc, {})); }

  Ref<ui::Label> m_TitleText;
  Ref<Node> m_NoticeTR;
  Ref<Node> m_PurchaseTR;
  Ref<ui::Label> m_NotificationText;
  Ref<ui::Button> m_OkBtn;
  Ref<ui::Button> m_CancleBtn;
  Ref<ui::Button> m_CloseButton;
  Ref<ui::Button> m_PurchaseButton;
  Ref<ui::Label> m_PriceText;
  Ref<ui::Image> m_PriceGoodsImage;
  Ref<ui::Label> m_purchaseDescription;
  std::vector<Ref<UINotificationItemCard>> m_UINotificationItemCard;

 protected:
  void OnCreate() override;

 private:
  void Open(bool purchase);
  void Answer(const Completion<>& func);

  Completion<> OnOkFunc;
  Completion<> OnCancleFunc;
  Completion<> OnCloseFunc;
  Completion<> OnPurchaseFunc;
  std::deque<Completion<>> CloseAfterFuncList;
};

}  // namespace skewer
