#pragma once

#include "lobby/cards/custom_card.h"

namespace skewer {

struct SkillItemData;
class UISkillView;

// A card of the skill list. Its equip mark bears the number of the slot that holds the skill.
class UICustomCardSkill final : public UICustomCard {
 public:
  // The card of the list's current skill also selects itself.
  void SetupCardSlot(const ItemDataBase* row) override;
  void OnClick_CustomCard() override;

  void SetSkillView(UISkillView& view);
  const SkillItemData* SkillData() const { return m_SkillData; }

  Ref<ui::Label> m_EquipText;

 private:
  const SkillItemData* m_SkillData = nullptr;
  Ref<UISkillView> m_UISkillView;
};

}  // namespace skewer
