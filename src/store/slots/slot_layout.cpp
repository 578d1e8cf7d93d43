/*
 * Builds the nodes of a store card and ties them to the slot's references, leaving the texts empty
 * until the slot's Setup fills them. The large offer and the smaller daily card share the helpers
 * for the picture, the rating and the buy button.
 */
#include "store/slots/slot_layout.h"

#include "lobby/cards/card_layout.h"
#include "store/slots/daily_item_slot.h"

namespace skewer::store_cards {
namespace {

void Rating(ui::Builder card, UIStoreItemBox& slot) {
  slot.m_ratingText = card.Label("Rating", "", theme::kLabel, ui::At(ui::kTopLeft, {32, 36}, {7, -6}));
}

ui::Builder BuyButton(ui::Builder card, UIStoreItemBox& slot, std::string_view icon, theme::ButtonStyle style,
                      const ui::Place& place) {
  // The style is a copy, so the caller's own keeps its text size.
  style.text = style.text.Sized(25);
  const auto button = icon.empty() ? widgets::Button(card, "BuyButton", "", style, place)
                                   : widgets::PriceButton(card, "BuyButton", icon, "", style, place);
  slot.m_purchaseButton = button;
  // Setup writes the price here, so both kinds of button need a child named "Label".
  slot.m_purchaseButtonText = button["Label"];
  return button;
}

}  // namespace

ui::Builder Picture(ui::Builder card, const ui::Place& place) {
  // The second Image is called on what the first returns, which puts the picture inside the halo.
  return card.Image("Halo", "circle", place, theme::kWhite.WithAlpha(0.45f)).Image("Icon", "", ui::Fill(4));
}

void DressOffer(ui::Builder card, UIStoreItemBox& slot, std::string_view priceIcon, const theme::ButtonStyle& style) {
  slot.m_backgroundImage = card.Image("Frame", "item_back_Large");
  slot.m_itemImage = Picture(card, ui::At(ui::kTop, Vec2(136), {0, -18}));
  Rating(card, slot);
  slot.m_titleText =
      card.Label("Title", "", theme::kBody.Sized(22).OneLine(), ui::Band(ui::kTop, 32, {10, 158, 10, 0}));
  // Sits between title and button: the title ends at 158 + 32 = 190 and the text starts at 194,
  // while the button reaches up to 18 + 60 = 78 and the text stops at 80. Changing either height
  // means changing these margins.
  slot.m_descText = card.Label("Description", "", theme::kBody.Sized(16).Top(), ui::Fill({12, 194, 12, 80}));
  BuyButton(card, slot, priceIcon, style, ui::Band(ui::kBottom, 60, {12, 0, 12, 18}));
}

// It makes no description label, so m_descText stays null, which the base Setup allows for.
ui::Builder DailyItem(ui::Builder grid, std::string name) {
  const auto card = grid.Child(std::move(name));
  auto& slot = card.Add<UIStoreItemBox_Item>();
  slot.m_backgroundImage = card.Image("Frame", "item_back_Large");
  slot.m_itemImage = Picture(card, ui::At(ui::kTopLeft, Vec2(82), {30, -13}));
  Rating(card, slot);
  slot.m_titleText = card.Label("Title", "", theme::kBody.Sized(20), ui::Band(ui::kTop, 80, {114, 14, 10, 0}));

  const auto sold = card.Image("Sold", "item_1", ui::Fill(), theme::kShade);
  // The tick is built on the shade, so it is shown and hidden together with it.
  card_parts::Tick(sold, ui::At(ui::kTopLeft, Vec2(56), {43, -26}));
  slot.m_soldTR = sold.Hidden();

  // The icon is only a start, since Setup swaps the sprite to suit the currency, but it gives
  // m_goodsTypeImage an image to point at.
  const auto button = BuyButton(card, slot, "coinB", theme::kInfo, ui::Band(ui::kBottom, 52, {32, 0, 32, 15}));
  slot.m_goodsTypeImage = button["Icon"];
  return card;
}

}  // namespace skewer::store_cards
