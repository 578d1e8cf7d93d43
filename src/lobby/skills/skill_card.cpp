/*
 * Fills one card of the skill list and passes its taps on to the view, which holds the selection.
 * Setup turns the row into its skill, lets the base class show it, then looks for the slot that
 * holds it. SetSkillView() must come first, since setup and taps both go through m_UISkillView.
 */
#include "lobby/skills/skill_card.h"

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "framework/resources_manager.h"
#include "lobby/inventory/inven_popup.h"
#include "lobby/skills/skill_view.h"
#include "platform/ui.h"
#include "player/user_manager.h"

namespace skewer {

void UICustomCardSkill::SetSkillView(UISkillView& view) { m_UISkillView = view; }

void UICustomCardSkill::SetupCardSlot(const ItemDataBase* row) {
  const SkillItemData* skill = row ? Game().DataManager().GetSkillData(row->id) : nullptr;
  UICustomCard::SetupCardSlot(skill);
  if (!skill) return;
  m_SkillData = skill;
  // m_SkillData must be set by now, because OnClickButtonRect() reads it back through SkillData().
  if (m_UISkillView->CurSelectSkillItemData() == skill) m_UISkillView->OnClickButtonRect(GetNode());

  for (int slot = 0; slot < UserInfoData::kSkillSlotCount; ++slot) {
    const OwnedItem equipped = Game().UserManager().m_UserInfoData.EquippedSkill(slot);
    if (!equipped || equipped->id != skill->id) continue;
    m_EquipImage->GetNode().SetActive(true);
    m_EquipImage->sprite = IconSprite(skill->icon_equip_name);
    m_EquipText->text = std::to_string(slot + 1);
    break;
  }
}

void UICustomCardSkill::OnClick_CustomCard() {
  m_UISkillView->OnClickButtonRect(GetNode());
  if (!MarkSeen()) return;
  Inventory().Right().SetUpSkillRedDot();
  Game().UserManager().SaveSkillDataList();
}

}  // namespace skewer
