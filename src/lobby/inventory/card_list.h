#pragma once

#include <vector>

#include "platform/scene/node.h"

namespace skewer {

// What the item list and the skill list share: a scrolling grid of reused cards, and an action panel that stays over
// the selected one. It sits on the scroll view's node.
class CardList : public Component {
 public:
  // Shows the action panel over a card, and scrolls no further than it must to bring the card into view.
  void PointAt(Node& card);

  Ref<Node> m_ContentTR;
  Template m_SlotPrefabs;
  // Cards are made at least this many at a time, and never destroyed.
  int m_SlotCreatCount = 20;
  Ref<Node> m_EquipRect;

 protected:
  void OnLateFrame() override { FollowTarget(); }

  // Adds a batch of cards to the content, with at least `request` in it.
  std::vector<Node*> MakeCards(int request);
  void HideActionPanel();

  Ref<Node> m_EquipRectTarget;

 private:
  void FollowTarget();
};

}  // namespace skewer
