/*
 * Builds the popup's nodes and hands UILobbyMainPopUpBook the ones it works with. The popup is
 * returned hidden.
 */
#include "lobby/book/book_layout.h"

#include "lobby/book/book_popup.h"
#include "lobby/cards/card_layout.h"
#include "ui/common/widgets.h"

namespace skewer {

ui::Builder BuildBookPopup(ui::Builder parent) {
  const auto popup = widgets::Popup(parent, "BookPopup", "ui_book_title", {1140, 596});
  auto& book = popup.root.Add<UILobbyMainPopUpBook>();
  const auto well = popup.body.Image("Well", "well_paper", ui::Fill({0, 0, 0, 34}));
  book.m_ScrollViewContentTR = widgets::ScrollGrid(
      well, "FoodList", {.cell = kCardSize, .spacing = Vec2(12), .padding = Insets::All(12)}, ui::Fill(4));
  // The builder is stored, not called: Setup passes it on with the number of foods, as the card
  // count depends on the table.
  book.m_FoodPrefObj = BuildFoodCard;
  widgets::Text(popup.body, "Hint", "ui_book_hint", theme::kCaption.OneLine(), ui::Band(ui::kBottom, 26));
  book.m_CloseBtn = widgets::CloseButton(popup.panel);
  return popup.root.Hidden();
}

}  // namespace skewer
