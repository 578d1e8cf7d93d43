#pragma once

#include "base/ref.h"

namespace skewer {

class SkillManager;
class UIInGameSkillSlot;
struct SkillItemData;

// One equipped skill in a match: its cooldown, and the button that shows it.
class SkillContoller final : public Referable {
 public:
  SkillContoller(SkillManager& manager, const SkillItemData& skill);

  void Init();
  void SetItemData(const SkillItemData& skill) { m_DestSkill = &skill; }
  void SetSlot(UIInGameSkillSlot& slot);

  void OnClickButton();
  void StartCoolTime();
  void Update(float seconds);
  // Takes that fraction off the cooldown, a running one included.
  void ReduceCoolTime(float fraction) { m_fCoolTimeLength -= m_fCoolTimeLength * fraction; }
  // For the rest of the game.
  void SetCantActiveSkill();
  // The opponent's block has wasted this use.
  void SkillBlcok();

  const SkillItemData* m_DestSkill;
  float m_fCoolTimeLength = 1;
  bool bIngCoolTime = false;
  bool bCanAcitveSkill = true;

 private:
  void ShowReady(bool ready);

  Ref<SkillManager> m_Manager;
  Ref<UIInGameSkillSlot> m_Slot;
  float m_fCurCoolTime = 0;
};

}  // namespace skewer
