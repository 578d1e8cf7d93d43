/*
 * Wires the two buttons over the selected card and passes each tap to the skill list or the item
 * list, as m_ItemType says. It remembers no card itself: the list is asked for its selection at
 * the moment of the tap.
 */
#include "lobby/inventory/action_panel.h"

#include "data/tables/item_tables.h"
#include "framework/sound/sound_manager.h"
#include "lobby/inventory/inven_popup.h"
#include "lobby/inventory/item_view.h"
#include "lobby/skills/skill_view.h"
#include "lobby/upgrade/upgrade_popup.h"
#include "platform/ui/button.h"

namespace skewer {

void UIItemActionButtonPanel::InitPanel() {
  // A button that the layout has set is kept; the search by name is for one that it has not.
  if (!m_EquipBtn) m_EquipBtn = GetNode().Child("EquipButton").Get<ui::Button>();
  if (!m_UpGradeBtn) m_UpGradeBtn = GetNode().Child("UpGradeButton").Get<ui::Button>();
  m_EquipBtn->onClick.Subscribe(this, &UIItemActionButtonPanel::OnClickEquipBtn);
  m_UpGradeBtn->onClick.Subscribe(this, &UIItemActionButtonPanel::OnClickUpGrade);
}

// Upgrading stays on offer either way.
void UIItemActionButtonPanel::OfferEquip(bool offered) { m_EquipBtn->GetNode().SetActive(offered); }

void UIItemActionButtonPanel::OnClickEquipBtn() {
  PlayClick();
  const UIInvenRight& lists = Inventory().Right();
  m_ItemType == IT_SKILL ? lists.m_UiSkillView->EquipSelectItem() : lists.m_UiItemView->EquipSelectItem();
}

void UIItemActionButtonPanel::OnClickUpGrade() {
  PlayClick();
  const UIInvenRight& lists = Inventory().Right();
  OpenUpgradePopup(m_ItemType == IT_SKILL ? lists.m_UiSkillView->CurSelectSkillItemData()
                                          : lists.m_UiItemView->m_UICardItemData);
}

}  // namespace skewer
