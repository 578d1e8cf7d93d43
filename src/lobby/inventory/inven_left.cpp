/*
 * Fills the left panel from the player's records and switches between its two areas, of which one
 * is shown at a time. For an item, the overload that takes a row sets the kind, the card and the
 * description, then calls the one without, which swaps the areas and refreshes the gauges. For
 * skills, all slots are filled anew on each call.
 */
#include "lobby/inventory/inven_left.h"

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "framework/language/localize.h"
#include "framework/resources_manager.h"
#include "lobby/cards/custom_card.h"
#include "lobby/frame/lobby_panel.h"
#include "lobby/inventory/stat_gauges.h"
#include "lobby/skills/skill_slot.h"
#include "platform/ui.h"
#include "player/user_manager.h"
#include "ui/common/punch.h"

namespace skewer {

// SetEqupSkill uses one index for both the slots on screen and the slots in the player's record.
static_assert(UIInvenLeft::kSlotCount == UserInfoData::kSkillSlotCount);

void UIInvenLeft::OnCreate() { m_skillInfoButton->onClick.Subscribe(this, &UIInvenLeft::OnClickSkillInfo); }

// The item branch has no row at hand, so the card and the description stay as they were last
// filled.
void UIInvenLeft::ShowEquipItem() { m_ItemType == IT_SKILL ? SetEqupSkill() : SetEquipItem(); }

void UIInvenLeft::SetEquipItem(const ItemDataBase& row) {
  m_ItemType = row.item_type;
  if (const OwnedItem* equipped = Game().UserManager().m_UserInfoData.Equipment(m_ItemType)) {
    // Equipment returns a pointer to a handle, hence the two dereferences.
    m_EquipItemCard->SetupItemData(&row, **equipped);
  }
  m_descText->text = Localize(row.textcode_explain);
  SetEquipItem();
}

void UIInvenLeft::SetEquipItem() {
  m_EquipItemTR->SetActive(true);
  m_EquipSkillTR->SetActive(false);
  SetupEquipItemStauts();
}

void UIInvenLeft::SetupEquipItemStauts() {
  const OwnedItem* equipped = Game().UserManager().m_UserInfoData.Equipment(m_ItemType);
  equipped ? m_stats->Show(**equipped) : m_stats->HideAll();
}

void UIInvenLeft::PopEquippedCard() { Punch::Play(m_EquipItemCard->GetNode()); }

void UIInvenLeft::SetEqupSkill() {
  m_EquipItemTR->SetActive(false);
  m_EquipSkillTR->SetActive(true);
  for (int i = 0; i < kSlotCount; ++i) {
    const OwnedItem skill = Game().UserManager().m_UserInfoData.EquippedSkill(i);
    // An empty slot gives a null row. The slot is still set up with it, so that a skill shown
    // there before does not linger, and its number is hidden.
    const SkillItemData* row = skill ? Game().DataManager().GetSkillData(skill->id) : nullptr;
    m_EquipSkillCard[i]->Setup(row, i);
    m_EquipSkillNumImages[i]->GetNode().SetActive(row != nullptr);
    if (row) m_EquipSkillNumImages[i]->sprite = IconSprite(row->icon_equip_name);
  }
}

void UIInvenLeft::HideShowAllSkillSlot(bool show) {
  for (const auto& slot : m_EquipSkillCard) slot->ShowSelectSlotImage(show);
}

void UIInvenLeft::OnClickSkillInfo() { LobbyPopups().OpenSkillInfoPopup(); }

void UIInvenLeft::OnClickSkillSlot(int index) {
  m_isSlotClick = index != m_slotNum || !m_isSlotClick;
  m_slotNum = index;
}

void UIInvenLeft::UnSelectColor(int index) { m_EquipSkillCard.at(index)->ShowSelectSlotImage(false); }

}  // namespace skewer
