#pragma once

#include "base/math.h"
#include "lobby/cards/icon_card.h"

namespace skewer {

// An emoji in the list of all there are. It is locked until it is owned, and marked while a slot holds it.
class UIItemEmojiCard final : public UIItemCardBase {
 public:
  void SetupCardSlot(const ItemDataBase* row) override;
  void SetupEquipItem() { ShowEquipped(true); }
  void SetupNonEquipItem() { ShowEquipped(false); }
  void Lock();
  void UnLock();
  // Only the look of an unlocked card.
  void SetUnLockCard();
  // Tints it as the choice of a slot.
  void SetUpEquipItem(int idx);
  // A hook for the reverse; the next fill takes the tint off.
  void SetUpUnEquipItem() {}

  void OnClickCard();

  Ref<ui::Button> m_CardButton;
  Ref<Node> m_LockPanelTR;
  Ref<Node> m_NonEquipTR;
  Ref<Node> m_EquipTR;
  Color m_ChoiceColor;

 protected:
  void OnCreate() override;

 private:
  void ShowEquipped(bool equipped);
};

// A slot for one of the emojis that the player takes into a match. A tap selects it for the next emoji chosen.
class UIItemEmojiEquipCard final : public UIItemCardBase {
 public:
  void InitCard() override;
  void Setup(const ItemDataBase* row, int slotIdx);

  void CardSelect();
  void CardRelease();
  void OnClickEquipCard();
  // Without telling the popup.
  void ShowSelected(bool selected);

  int SlotIdx() const { return m_SlotIdx; }

  Ref<ui::Button> m_EmojiButton;
  Ref<Node> m_SelectTR;
  Color m_ChoiceColor;

 private:
  bool m_bIsSelect = false;
  int m_SlotIdx = 0;
};

}  // namespace skewer
