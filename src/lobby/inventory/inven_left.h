#pragma once

#include <array>

#include "data/game_types.h"
#include "platform/scene/component.h"

namespace skewer {

struct ItemDataBase;
class StatGauges;
class UICustomCard;
class UICustomSlotSkill;
namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui

// The inventory's left panel: the equipped item of one kind with its strengths, or the three skill slots.
class UIInvenLeft final : public Component {
 public:
  static constexpr int kSlotCount = 3;

  // Whichever `m_ItemType` asks for.
  void ShowEquipItem();
  void SetEquipItem(const ItemDataBase& row);
  void SetEquipItem();
  void SetupEquipItemStauts();
  // Draws the eye to an item that has just been equipped.
  void PopEquippedCard();

  void SetEqupSkill();
  // The overlays with which the player picks a slot for the current skill.
  void HideShowAllSkillSlot(bool show);
  void OnClickSkillInfo();

  // A memory of the slot tapped last. No slot reports to it, so it stays at -1.
  int GetSlotNum() const { return m_slotNum; }
  bool GetIsSlotClick() const { return m_isSlotClick; }
  void ReleaseSlotClick() { m_isSlotClick = false; }

  EITEM_TYPE m_ItemType = IT_STICK;

  Ref<Node> m_EquipItemTR;
  Ref<UICustomCard> m_EquipItemCard;
  Ref<ui::Label> m_descText;
  Ref<StatGauges> m_stats;

  Ref<Node> m_EquipSkillTR;
  std::array<Ref<UICustomSlotSkill>, kSlotCount> m_EquipSkillCard;
  std::array<Ref<ui::Image>, kSlotCount> m_EquipSkillNumImages;
  Ref<ui::Button> m_skillInfoButton;

 protected:
  void OnCreate() override;

 private:
  void OnClickSkillSlot(int index);
  void UnSelectColor(int index);

  int m_slotNum = -1;
  bool m_isSlotClick = false;
};

}  // namespace skewer
