#pragma once

#include <memory>
#include <vector>

#include "data/game_types.h"
#include "platform/scene/component.h"

namespace skewer {

struct ItemDataBase;
struct UserItemData;
namespace ui {
class Image;
class Label;
}  // namespace ui

// An item's picture, rating and name, whether or not the player owns it.
class UICustomSlot : public Component {
 public:
  // Finds the children that the layout has not set. Every fill runs it first if it has not run yet.
  virtual void InitCard();
  // A null row changes nothing.
  virtual void SetupCardSlot(const ItemDataBase* row);
  // An item without a rating leaves the letter as it is.
  virtual void SetupRatingText();
  // One star for the lowest rating, and one more for each above it.
  void SetupItemRating();

  const ItemDataBase* ItemData() const { return m_ItemData; }

  Ref<ui::Image> m_backgroundImage;
  Ref<ui::Image> m_iconImage;
  Ref<ui::Label> m_ratingText;
  // A layout may leave these two out.
  Ref<Node> m_starTR;
  Ref<ui::Label> m_ItemNameText;

 protected:
  void InitOnce();

  const ItemDataBase* m_ItemData = nullptr;
  EITEM_TYPE m_itemType = IT_NONE;

 private:
  std::vector<Ref<ui::Image>> m_StarImages;
  bool m_bIsInitalized = false;
};

// One prize of a box: some cards of an item, or an amount of goods.
class UICustomSlotReward final : public UICustomSlot {
 public:
  using UICustomSlot::SetupCardSlot;
  // Shows the first positive amount, and the item only when there is none. The entry and the row may be null.
  void SetupCardSlot(const UserItemData* entry, const ItemDataBase* row, int gold, int grumePoint, int bill);

  Ref<ui::Label> m_CountText;

 private:
  void ShowGoods(const char* icon, int amount);
};

}  // namespace skewer
