#pragma once

#include "store/slots/store_item_box.h"
#include "ui/common/widgets.h"

// The cards of the store. Each is placed by the row or grid it is built in.
namespace skewer::store_cards {

inline constexpr float kSpacing = 10;
inline constexpr float kOfferWidth = 184;
inline constexpr float kDailyWidth = 236;

// A picture in its halo. It returns the picture.
ui::Builder Picture(ui::Builder card, const ui::Place& place);

// Gives a node all that a slot draws on. Without an icon the price stands alone, as real money does.
void DressOffer(ui::Builder card, UIStoreItemBox& slot, std::string_view priceIcon, const theme::ButtonStyle& style);

// As high as its row, with a description.
template <typename Slot>
ui::Builder Offer(ui::Builder row, std::string name, std::string_view priceIcon,
                  const theme::ButtonStyle& style = theme::kConfirm) {
  const auto card = row.Child(std::move(name), ui::Width(kOfferWidth));
  DressOffer(card, card.Add<Slot>(), priceIcon, style);
  return card;
}

// Half as high, for an item of the daily list.
ui::Builder DailyItem(ui::Builder grid, std::string name);

}  // namespace skewer::store_cards
