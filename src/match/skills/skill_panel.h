#pragma once

#include <vector>

#include "platform/scene.h"

namespace skewer {

class UIInGameSkillSlot;
class UIInGameSkillStatusSlot;
struct SkillItemData;

// Whether a status icon leaves again once it has reached its row.
inline constexpr bool kIconPasses = true;
inline constexpr bool kIconStays = false;

// The skill HUD: the player's buttons, and a row of status icons for each side.
class UIInGameSkillPanel final : public Component {
 public:
  void InitPanel();
  void SetUp() { InitPanel(); }

  // The button of that equipment slot.
  UIInGameSkillSlot& Slot(int index);

  // Nothing is shown for no skill, for one that the row shows already, or when there is no room.
  void SetPlayerSkill(const SkillItemData* skill, bool once);
  void SetEnermySkill(const SkillItemData* skill, bool once);
  void RelesePlayerSkill(const SkillItemData* skill);
  // For an icon that has gone back to the pool.
  void ReleaseSlot(const UIInGameSkillStatusSlot& icon);

  using Icons = std::vector<Ref<UIInGameSkillStatusSlot>>;
  Icons m_StatusPlayerList;
  Icons m_StatusEnermyList;

 protected:
  void OnStart() override { InitPanel(); }

 private:
  // A position is in use while it is shown.
  using Positions = std::vector<Ref<Node>>;

  void Place(const SkillItemData* skill, bool once, Icons& row, const Positions& positions);

  std::vector<Ref<UIInGameSkillSlot>> m_UIInGameSkillSlotList;
  Ref<Node> m_StatusCenter;
  Positions m_PlayerSlotPosList;
  Positions m_EnermySlotPosList;
  Icons m_StatusSlotList;
  bool m_bInitalized = false;
};

}  // namespace skewer
