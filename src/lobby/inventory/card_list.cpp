/*
 * Makes cards in batches and keeps the action panel over the selected one by copying that card's
 * position in each late frame.
 */
#include "lobby/inventory/card_list.h"

#include "platform/ui.h"
#include "ui/common/theme.h"

namespace skewer {

void CardList::PointAt(Node& card) {
  // Shown afresh, so that it pops in on each card.
  m_EquipRect->SetActive(false);
  m_EquipRect->SetActive(true);
  m_EquipRectTarget = card;
  GetNode().Get<ui::ScrollView>().Reveal(card, theme::kGap);
  // Placed at once, after the scrolling, and not first in the next late frame.
  FollowTarget();
}

std::vector<Node*> CardList::MakeCards(int request) {
  // With the default of 20, a request for 7 makes 20 cards and one for 35 makes 35.
  std::vector<Node*> cards(std::max(m_SlotCreatCount, request));
  for (Node*& card : cards) card = &Instantiate(m_SlotPrefabs, *m_ContentTR);
  return cards;
}

void CardList::HideActionPanel() {
  m_EquipRect->SetActive(false);
  m_EquipRectTarget = nullptr;
}

void CardList::FollowTarget() {
  if (m_EquipRectTarget) m_EquipRect->SetWorldPosition(m_EquipRectTarget->WorldPosition());
}

}  // namespace skewer
