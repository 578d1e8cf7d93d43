/*
 * Refills the book's grid from the food table at each showing, and closes the book on its button.
 */
#include "lobby/book/book_popup.h"

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "lobby/cards/custom_card.h"
#include "lobby/frame/list_entries.h"
#include "platform/ui.h"

namespace skewer {

void UILobbyMainPopUpBook::OnCreate() { m_CloseBtn->onClick.Subscribe(this, &UILobbyMainPopUpBook::HidePopUp); }

void UILobbyMainPopUpBook::ShowPopUp() {
  Open();
  Setup();
}

void UILobbyMainPopUpBook::Setup() {
  const std::vector<FoodItemData>& foods = Game().DataManager().serializeableFoodItemDatas.datas;
  const auto cards = ListEntries<UICustomCardFoodItem>(*m_ScrollViewContentTR, m_FoodPrefObj, foods.size());
  for (std::size_t i = 0; i < foods.size(); ++i) {
    // An undisplayed food still takes up a card, switched off and left unfilled: with row 1
    // undisplayed, row 2 stays on card 2.
    cards[i]->GetNode().SetActive(foods[i].is_display);
    if (foods[i].is_display) cards[i]->ShowAsListed(foods[i]);
  }
}

}  // namespace skewer
