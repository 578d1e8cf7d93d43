/*
 * Runs the cooldown of one skill and mirrors it on its button. A tap starts the cooldown and hands
 * the skill to the manager; Update then counts the time until the button is ready again. SetSlot
 * must come before anything that draws on the slot, StartCoolTime included.
 */
#include "match/skills/skill_controller.h"

#include "base/log.h"
#include "data/tables/item_tables.h"
#include "gameplay/in_game_manager.h"
#include "match/skills/skill_manager.h"
#include "match/skills/skill_slot.h"
#include "platform/ui/button.h"

namespace skewer {

SkillContoller::SkillContoller(SkillManager& manager, const SkillItemData& skill)
    : m_DestSkill(&skill), m_Manager(manager) {}

void SkillContoller::Init() {
  bIngCoolTime = false;
  bCanAcitveSkill = true;
}

void SkillContoller::SetSlot(UIInGameSkillSlot& slot) {
  m_Slot = slot;
  slot.SetItemData(*m_DestSkill);
  slot.m_SlotBtn->onClick.Subscribe(this, &SkillContoller::OnClickButton);
}

void SkillContoller::OnClickButton() {
  if (bIngCoolTime || !bCanAcitveSkill || !InGameManager::Instance()->IngInGame()) return;
  log::Debug("Skill Button Click : {}", m_DestSkill->textcode_name);
  // Starts before the skill is used, so a blocked use costs the full cooldown too.
  StartCoolTime();
  m_Manager->AcitveSkill(*m_DestSkill);
  if (m_DestSkill->skill_effect_type == SET_GAME_END) SetCantActiveSkill();
}

void SkillContoller::StartCoolTime() {
  bIngCoolTime = true;
  ShowReady(false);
}

void SkillContoller::Update(float seconds) {
  if (!bIngCoolTime || !bCanAcitveSkill) return;
  m_fCurCoolTime += seconds;
  // After 3 of 10 seconds the slot shows 0.7. A length of zero or less ends the cooldown at the
  // next update.
  if (m_fCurCoolTime < m_fCoolTimeLength) return m_Slot->SetPrograss(1 - m_fCurCoolTime / m_fCoolTimeLength);
  m_fCurCoolTime = 0;
  bIngCoolTime = false;
  ShowReady(true);
}

void SkillContoller::SetCantActiveSkill() {
  bCanAcitveSkill = false;
  ShowReady(false);
}

void SkillContoller::SkillBlcok() { m_Slot->SetBlockSlot(); }

void SkillContoller::ShowReady(bool ready) {
  m_Slot->SetPrograss(ready ? 0 : 1);
  m_Slot->SetLockFrame(!ready);
  m_Slot->SetOnFrame(ready);
}

}  // namespace skewer
