#pragma once

#include "lobby/cards/custom_slot.h"

namespace skewer {

namespace ui {
class Button;
}

// A slot that also shows what the player has of its item. A list fills it in three steps: ReleaseCard,
// SetupCardSlot and, for an item that is owned, SetLoadItemData. Only then does it take a tap.
class UICustomCard : public UICustomSlot {
 public:
  void InitCard() override;
  void SetupCardSlot(const ItemDataBase* row) override;
  // The look of an item that is not owned.
  virtual void ReleaseCard();
  // A hook for the subclasses; a plain card only shows.
  virtual void OnClick_CustomCard() {}
  virtual void UnLockCardSlot(EITEM_TYPE kind);
  // The cards held against those that the next upgrade takes. It changes nothing where the level has no row.
  virtual void SetItemCount(int count);
  virtual void SetItemLevel(int level);
  virtual void SetLoadItemData(EITEM_TYPE kind, int count, int level);

  // Fills a card that stands by itself, outside a list.
  void SetupItemData(const ItemDataBase* row, const UserItemData& entry);
  // The three steps of a list, with what the player owns now.
  void ShowAsListed(const ItemDataBase& row);

  void Select();
  void ReleaseSelect();

 protected:
  // Puts out the red dot and the owned entry's new flag, without saving. False if the item was not new.
  bool MarkSeen();

  Ref<Node> m_LevelPanel;
  Ref<Node> m_CountPanel;
  Ref<ui::Image> m_EquipImage;
  bool m_isHave = false;
  // Selected by a first tap.
  bool m_isClick = false;

 private:
  void ShowNew(bool isNew);

  Ref<ui::Button> m_CardButton;
  Ref<Node> m_SelectPanel;
  Ref<Node> m_LockPanel;
  Ref<ui::Label> m_LevelText;
  Ref<ui::Label> m_CountText;
  Ref<ui::Image> m_CountImage;
  // Only the cards of a list have one.
  Ref<Node> m_RedDot;
  bool m_isNewItem = false;
};

// A food in the collection book.
class UICustomCardFoodItem final : public UICustomCard {
 public:
  void SetupCardSlot(const ItemDataBase* row) override;
  void OnClick_CustomCard() override;

  Ref<ui::Label> scoreText;
};

}  // namespace skewer
