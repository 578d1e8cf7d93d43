/*
 * Runs one popup in two forms, notice and purchase. ShowNoticePopup or ShowPuchasePopup opens it
 * and has to come first in a chain, because it resets what the following calls set up. A click
 * goes through Answer, which runs the stored callback, clears the notice's state and closes.
 * Closing then works through the queue of follow-ups, which is how a callback gets a further
 * message shown.
 */
#include "ui/common/notification/notification_popup.h"

#include "framework/back_key/input_manager.h"
#include "framework/game_manager.h"
#include "framework/language/localize.h"
#include "framework/resources_manager.h"
#include "platform/ui.h"
#include "ui/common/show_button.h"

namespace skewer {
namespace {

constexpr char kBackKeyEntry[] = "LobbyNotiPopup";
constexpr int kBackKeyDepth = 3;

}  // namespace

void UILobbyNotificationPopup::OnCreate() {
  m_OkBtn->onClick.Subscribe(this, &UILobbyNotificationPopup::OnClickOk);
  m_CancleBtn->onClick.Subscribe(this, &UILobbyNotificationPopup::OnClickCancle);
  m_CloseButton->onClick.Subscribe(this, &UILobbyNotificationPopup::OnClickClose);
  m_PurchaseButton->onClick.Subscribe(this, &UILobbyNotificationPopup::OnClickPurchase);
}

// Both forms share the node, the title and the back key entry; exactly one of the two bodies is
// active.
void UILobbyNotificationPopup::Open(bool purchase) {
  GetNode().SetActive(true);
  m_TitleText->text = Localize(purchase ? "ui_purchase_title" : "notificaition_popup_title");
  m_PurchaseTR->SetActive(purchase);
  m_NoticeTR->SetActive(!purchase);
  Game().InputManager().AddCallBack(kBackKeyEntry, {this, [this] { ClosePopUp(); }}, kBackKeyDepth);
}

UILobbyNotificationPopup& UILobbyNotificationPopup::ShowNoticePopup(std::string text) {
  Open(false);
  m_NotificationText->text = std::move(text);
  // The back key closes the popup without clearing buttons or callbacks, so they are cleared here.
  // Otherwise a button of the previous notice could appear again with its old callback.
  ReleaseBtns();
  ReleseFunc();
  return *this;
}

UILobbyNotificationPopup& UILobbyNotificationPopup::ShowNoticeOkFunc(Completion<> func,
                                                                     std::optional<std::string> label) {
  OnOkFunc = std::move(func);
  ShowButton(*m_OkBtn, label.value_or(Localize("name_ok")));
  return *this;
}

UILobbyNotificationPopup& UILobbyNotificationPopup::ShowNoticeCancleFunc(Completion<> func,
                                                                         std::optional<std::string> label) {
  OnCancleFunc = std::move(func);
  ShowButton(*m_CancleBtn, label.value_or(Localize("name_cancel")));
  return *this;
}

UILobbyNotificationPopup& UILobbyNotificationPopup::ShowCloseFunc(Completion<> func) {
  OnCloseFunc = std::move(func);
  m_CloseButton->GetNode().SetActive(true);
  return *this;
}

UILobbyNotificationPopup& UILobbyNotificationPopup::ShowPuchasePopup(Completion<> func) {
  Open(true);
  // The cards are reused, so the last purchase's are hidden until ShowPurchaseCard brings them
  // back one by one.
  for (const auto& card : m_UINotificationItemCard) card->GetNode().SetActive(false);
  SetPurchaseDescription("");
  OnPurchaseFunc = std::move(func);
  // Passing no callback also replaces one left over from an earlier notice.
  return ShowCloseFunc();
}

UILobbyNotificationPopup& UILobbyNotificationPopup::SetPurchaseDescription(std::string text) {
  // Tested before the next line moves the text away.
  m_purchaseDescription->GetNode().SetActive(!text.empty());
  m_purchaseDescription->text = std::move(text);
  return *this;
}

UILobbyNotificationPopup& UILobbyNotificationPopup::SetPurchaseButton(std::string price, std::string_view iconName) {
  m_PriceText->text = std::move(price);
  m_PriceGoodsImage->sprite = IconSprite(iconName);
  m_PriceGoodsImage->GetNode().SetActive(!iconName.empty());
  return *this;
}

Ref<UINotificationItemCard> UILobbyNotificationPopup::ShowPurchaseCard(int index) {
  if (index < 0 || index >= std::ssize(m_UINotificationItemCard)) return nullptr;
  m_UINotificationItemCard[index]->GetNode().SetActive(true);
  return m_UINotificationItemCard[index];
}

void UILobbyNotificationPopup::ShowMessage(std::string_view textKey) {
  ShowNoticePopup(Localize(textKey)).ShowCloseFunc().ShowNoticeOkFunc();
}

void UILobbyNotificationPopup::QueueMessage(std::string textKey) {
  if (!GetNode().IsActive()) return ShowMessage(textKey);
  // The key moves into the callback, since it is needed after this call has returned.
  AfterFuncAdd({this, [this, key = std::move(textKey)] { ShowMessage(key); }});
}

void UILobbyNotificationPopup::AfterFuncAdd(Completion<> func) {
  if (func) CloseAfterFuncList.push_back(std::move(func));
}

// The callback runs while the popup is still active, so a QueueMessage inside it is queued and
// shown by ClosePopUp. A notice opened directly there would lose its buttons and be closed by the
// steps that follow. The callbacks are cleared only after the call, because `func` may refer to
// one of them.
void UILobbyNotificationPopup::Answer(const Completion<>& func) {
  func();
  ReleseFunc();
  ReleaseBtns();
  ClosePopUp();
}

// Hides the popup and removes the back key entry before running the queue. A queued message opens
// the popup and adds the entry again, which the reverse order would undo.
void UILobbyNotificationPopup::ClosePopUp() {
  GetNode().SetActive(false);
  Game().InputManager().RemoveCallBack(kBackKeyEntry);
  // One at a time, because each may queue more or close the popup again.
  while (!CloseAfterFuncList.empty()) {
    const Completion<> next = std::move(CloseAfterFuncList.front());
    // Removed before it is run, so that a nested ClosePopUp does not find it at the front and run
    // it again.
    CloseAfterFuncList.pop_front();
    next();
  }
}

// The purchase button is left out because it is hidden together with the purchase body.
void UILobbyNotificationPopup::ReleaseBtns() {
  for (const auto& button : {m_OkBtn, m_CancleBtn, m_CloseButton}) button->GetNode().SetActive(false);
}

// OnPurchaseFunc is not among them; OnClickPurchase empties it as it takes it.
void UILobbyNotificationPopup::ReleseFunc() { OnOkFunc = OnCancleFunc = OnCloseFunc = nullptr; }

}  // namespace skewer
