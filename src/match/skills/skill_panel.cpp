/*
 * Shares one pool of status icons between the two sides' rows. Place pairs a free icon with a
 * hidden position, and the icon's SetSkillStatus then marks both as taken. The icon gives both
 * back itself and reports to ReleaseSlot here, which only has to drop it from the rows.
 */
#include "match/skills/skill_panel.h"

#include <algorithm>

#include "data/tables/item_tables.h"
#include "match/skills/skill_slot.h"
#include "match/skills/skill_status_slot.h"

namespace skewer {
namespace {

std::vector<Ref<Node>> HiddenChildren(const Node& row) {
  std::vector<Ref<Node>> positions;
  for (Node* position : row.Children()) {
    position->SetActive(false);
    positions.emplace_back(position);
  }
  return positions;
}

// Reads the skill of each icon in the row, so an icon has to leave the row in the same call that
// clears its skill.
Ref<UIInGameSkillStatusSlot> FindIcon(const UIInGameSkillPanel::Icons& row, const SkillItemData& skill) {
  const auto found = std::ranges::find(row, skill.id, [](const auto& icon) { return icon->m_CurSkillItemData->id; });
  return found == row.end() ? nullptr : *found;
}

}  // namespace

void UIInGameSkillPanel::InitPanel() {
  // A second run would hide positions that icons are using and so make them look free.
  if (std::exchange(m_bInitalized, true)) return;
  m_UIInGameSkillSlotList = GetNode().FindAllBelow<UIInGameSkillSlot>(Search::All);
  for (const auto& slot : m_UIInGameSkillSlotList) slot->InitSlot();
  m_StatusCenter = GetNode().Child("SkillStatusCenter");
  m_PlayerSlotPosList = HiddenChildren(m_StatusCenter->Child("MyList"));
  m_EnermySlotPosList = HiddenChildren(m_StatusCenter->Child("EnermyList"));
  m_StatusSlotList = GetNode().Child("SlotList").FindAllBelow<UIInGameSkillStatusSlot>(Search::All);
  for (const auto& icon : m_StatusSlotList) icon->InitSlot();
}

UIInGameSkillSlot& UIInGameSkillPanel::Slot(int index) {
  InitPanel();
  return *m_UIInGameSkillSlotList.at(index);
}

void UIInGameSkillPanel::SetPlayerSkill(const SkillItemData* skill, bool once) {
  Place(skill, once, m_StatusPlayerList, m_PlayerSlotPosList);
}

void UIInGameSkillPanel::SetEnermySkill(const SkillItemData* skill, bool once) {
  Place(skill, once, m_StatusEnermyList, m_EnermySlotPosList);
}

void UIInGameSkillPanel::Place(const SkillItemData* skill, bool once, Icons& row, const Positions& positions) {
  // Nothing changes until both an icon and a position are found, so a lack of either leaves
  // neither half taken.
  if (!skill || FindIcon(row, *skill)) return;
  const auto icon = std::ranges::find_if(m_StatusSlotList, [](const auto& each) { return each->CanUse(); });
  const auto position = std::ranges::find_if(positions, [](const auto& each) { return !each->IsActive(); });
  if (icon == m_StatusSlotList.end() || position == positions.end()) return;
  (*icon)->SetSkillStatus(*m_StatusCenter, **position, skill, once);
  row.push_back(*icon);
}

void UIInGameSkillPanel::RelesePlayerSkill(const SkillItemData* skill) {
  // The icon calls back into ReleaseSlot, which erases it from the row; the local Ref does not
  // depend on that entry.
  if (const auto icon = skill ? FindIcon(m_StatusPlayerList, *skill) : nullptr) icon->ReleaseSlot();
}

// The icon does not say which side it served; erasing from the row without it does nothing.
void UIInGameSkillPanel::ReleaseSlot(const UIInGameSkillStatusSlot& icon) {
  std::erase(m_StatusPlayerList, &icon);
  std::erase(m_StatusEnermyList, &icon);
}

}  // namespace skewer
