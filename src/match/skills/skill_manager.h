#pragma once

#include <memory>
#include <vector>

#include "match/skills/skill_controller.h"
#include "platform/scene.h"

namespace skewer {

class NetworkView;

// The skills of the skill match: it runs the equipped ones, applies them, and keeps the player's shield and the
// opponent's block. In the other modes it deactivates its node, so it needs one of its own.
class SkillManager final : public Component {
 public:
  void AcitveSkill(const SkillItemData& skill);

  // For the receiver of a hostile skill: true if the shield has taken it, which uses the shield up.
  bool SkillDefeasance();
  // Null for an unknown id.
  const SkillItemData* GetItemData(int skillId) const;

  // The opponent's throw-speed skills stay in force until the player's shield skill releases them.
  void ReceiveSkill(const SkillItemData& skill);
  void ReleaseSkill();

  // In slot order, without the empty slots.
  std::vector<std::unique_ptr<SkillContoller>> m_SkillList;

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  void EquipSkills();
  void Apply(const SkillItemData& skill);
  void ReduceCoolTimes(const SkillItemData& skill);

  void RPC_BlockSkill(int count, int skillId);
  void RPC_SetCoolTimeReduce(int skillId);
  // A hook for showing that the opponent's shield is gone.
  void RPC_ReleseDefeasance() {}

  Ref<NetworkView> m_VersaView;
  // How many of the player's next uses are wasted.
  int m_skillBlockCount = 0;
  int m_SkillDefeasanceCount = 0;
  // The seconds that the equipment takes off every cooldown.
  float m_ItemEffectCoolTimeReduceLength = 0;
  std::vector<const SkillItemData*> m_ReceivedSkillList;
};

}  // namespace skewer
