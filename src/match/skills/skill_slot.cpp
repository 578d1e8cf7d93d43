/*
 * Switches one skill button between its looks. The first InitSlot finds the child nodes and hides
 * the button, and SetItemData shows it with the skill's sprites.
 */
#include "match/skills/skill_slot.h"

#include "data/tables/item_tables.h"
#include "framework/resources_manager.h"
#include "platform/random.h"
#include "platform/ui.h"

namespace skewer {

void UIInGameSkillSlot::InitSlot() {
  if (std::exchange(m_bInitalized, true)) return;
  Node& button = GetNode();
  m_SlotBtn = button.Get<ui::Button>();
  m_IconImage = button.Child("SkillIcon").Get<ui::Image>();
  m_OnFrame = button.Child("SkillOnFrame");
  m_OnFrameImage = m_OnFrame->Get<ui::Image>();
  m_LockFrame = button.Child("LockFrame").Get<ui::Image>();
  m_RigelTR = button.Child("Rigel");
  m_LockFrame->GetNode().SetActive(false);
  m_RigelTR->SetActive(false);
  button.SetActive(false);
}

void UIInGameSkillSlot::SetItemData(const SkillItemData& skill) {
  // Has to come before the button is shown, since the first InitSlot hides it.
  InitSlot();
  GetNode().SetActive(true);
  m_IconImage->sprite = IconSprite(skill.icon_name);
  m_OnFrameImage->sprite = IconSprite(skill.icon_on_fram_name);
}

void UIInGameSkillSlot::SetPrograss(float fill) { m_LockFrame->fillAmount = fill; }

// The sparkles are the reverse of the lock: exactly one of the two nodes is active after this
// call.
void UIInGameSkillSlot::SetLockFrame(bool locked) {
  m_LockFrame->GetNode().SetActive(locked);
  m_RigelTR->SetActive(!locked);
}

void UIInGameSkillSlot::SetOnFrame(bool ready) { m_OnFrame->SetActive(ready); }

Routine UIInGameSkillSlot::Shake() {
  for (float elapsed = 0; elapsed < m_fShakeTimeLength; elapsed += Time::Delta()) {
    // Each offset starts from the stored origin, not the current position, so offsets do not add
    // up, even when a shake is restarted half way.
    GetNode().SetPosition(m_LocalOrigin + Vec2(Random::Cosmetic().InsideUnitCircle().x * m_fShakeMulitply, 0));
    co_await NextFrame();
  }
  GetNode().SetPosition(m_LocalOrigin);
}

}  // namespace skewer
