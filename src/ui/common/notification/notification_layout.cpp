/*
 * Builds the popup with two bodies in the same panel, a notice and a purchase, of which
 * UILobbyNotificationPopup::Open shows one at a time. The references to the parts are stored in
 * the component here. Its OnCreate uses the four buttons, so they must be set by the time it runs.
 */
#include "ui/common/notification/notification_layout.h"

#include "ui/common/notification/notification_popup.h"
#include "ui/common/widgets.h"

namespace skewer {
namespace {

constexpr float kButtonHeight = 70;
constexpr float kPictureSize = 80;
// ShowPurchaseCard therefore accepts the indices 0 to 2.
constexpr int kCardCount = 3;
constexpr float kDescriptionHeight = 66;

// InitCard finds Frame, IconImage, Rating and ItemName by these names. The order is the drawing
// order, with the halo between frame and icon.
ui::Builder BuildItemCard(ui::Builder list, int index) {
  auto card = list.Child("ItemCard" + std::to_string(index), ui::Sized(180, 216)).With<UINotificationItemCard>();
  card.Image("Frame", "item_1");
  // Halo and icon share a centre 82 below the card's top: 16 + 132 / 2 and 20 + 124 / 2.
  card.Image("Halo", "circle", ui::At(ui::kTop, {132, 132}, {0, -16}), theme::kWhite.WithAlpha(0.35f));
  card.Image("IconImage", "", ui::At(ui::kTop, {124, 124}, {0, -20}));
  card.Label("Rating", "", theme::kTitle, ui::At(ui::kTopLeft, {44, 48}, {6, -4}));
  card.Label("ItemName", "", theme::kSmallLabel, ui::Band(ui::kBottom, 52, {10, 0, 10, 16}));
  return card;
}

void BuildNotice(ui::Builder body, UILobbyNotificationPopup& popup) {
  auto notice = body.Child("Notice");
  popup.m_NoticeTR = notice;
  notice.Image("Picture", "menu_notice", ui::At(ui::kTop, Vec2(kPictureSize), {0, -theme::kSmallGap}));
  popup.m_NotificationText =
      notice.Label("Text", "", theme::kHeading.Sized(28),
                   ui::Fill({theme::kGap, kPictureSize + theme::kSmallGap, theme::kGap, kButtonHeight + theme::kGap}));
  auto buttons = notice.Row("Buttons", {.spacing = theme::kGap}, ui::Band(ui::kBottom, kButtonHeight));
  // The labels stay empty here because ShowNoticeOkFunc and ShowNoticeCancleFunc supply them
  // whenever they show a button.
  popup.m_CancleBtn = widgets::Button(buttons, "NoticeCancelButton", "", theme::kCancel);
  popup.m_OkBtn = widgets::Button(buttons, "NoticeOkButton", "");
}

void BuildPurchase(ui::Builder body, UILobbyNotificationPopup& popup) {
  auto purchase = body.Child("Purchase");
  popup.m_PurchaseTR = purchase;
  // The bottom inset keeps the cards clear of the button, 70 high, and the description above it,
  // 66 high, which makes 136 plus a small gap.
  auto list = purchase.Row("ItemList", {.spacing = theme::kSmallGap},
                           ui::Fill({0, 0, 0, kButtonHeight + kDescriptionHeight + theme::kSmallGap}));
  // The order in this vector is the index that ShowPurchaseCard takes.
  for (int i = 0; i < kCardCount; ++i) popup.m_UINotificationItemCard.push_back(BuildItemCard(list, i));
  popup.m_purchaseDescription = purchase.Label("Description", "", theme::kBody.Sized(22),
                                               ui::Band(ui::kBottom, kDescriptionHeight, {0, 0, 0, kButtonHeight}));

  auto button =
      widgets::Button(purchase, "PurchaseButton", "", theme::kConfirm, ui::At(ui::kBottom, {260, kButtonHeight}));
  popup.m_PurchaseButton = button;
  // A row, so that a price without an icon stands in the middle.
  button["Label"].Hidden();
  auto price = button.Row("Price", {.spacing = theme::kSmallGap}, ui::Fill({0, 0, 0, 8}));
  popup.m_PriceGoodsImage = price.Image("GoodsImage", "", ui::Sized(44, 44));
  // The width starts at 0 and follows the text, so that icon and amount can be centred as one.
  popup.m_PriceText = price.Label("Amount", "", theme::kConfirm.text.OneLine(), ui::Sized(0, 44))
                          .With<ui::FitText>(ui::FitText::kWidth);
}

}  // namespace

ui::Builder BuildNotificationPopup(ui::Builder parent) {
  const auto parts = widgets::Popup(parent, "UILobbyNotificationPopup", "", {640, 470});
  auto& popup = parts.root.Add<UILobbyNotificationPopup>();
  popup.m_TitleText = parts.title;
  BuildNotice(parts.body, popup);
  BuildPurchase(parts.body, popup);
  // It belongs to the panel and not to a body, so that it serves notices and purchases alike.
  popup.m_CloseButton = widgets::CloseButton(parts.panel, "NoticeCloseButton");
  return parts.root;
}

}  // namespace skewer
