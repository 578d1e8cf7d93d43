#pragma once

#include "lobby/cards/custom_slot.h"

namespace skewer {

struct SkillItemData;
namespace ui {
class Button;
}

// One of the three slots for the skills that the player takes into a match.
class UICustomSlotSkill final : public UICustomSlot {
 public:
  void InitCard() override;
  // Here a null row, or one that is no skill's, empties the slot.
  void SetupCardSlot(const ItemDataBase* row) override;
  void Setup(const ItemDataBase* row, int idx);
  void ShowSelectSlotImage(bool show);

  // Selects the slot's skill in the list.
  void OnClickSkillSlotButton();
  // Puts the list's current skill into the slot, or takes it off if it is there already.
  void OnClickSelectSlotButton();

  // All that shows while it holds a skill.
  Ref<Node> m_ContentTR;
  Ref<ui::Label> m_descText;
  Ref<ui::Button> m_Button;
  // Covers the slot while the player picks one, and says what a tap would do.
  Ref<ui::Button> m_SelectSlotButton;
  Ref<ui::Label> m_selectText;
  int slotIdx = 0;

 protected:
  // The current skill can change while the overlay shows.
  void OnFrame() override;

 private:
  const SkillItemData* m_SkillData = nullptr;
};

}  // namespace skewer
