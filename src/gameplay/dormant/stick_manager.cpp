/*
 * Keeps a pool of sticks filled up to m_iCreateCnt and passes equipment on to every stick in it.
 * ManagerInit fills the pool before EquipAsPlayer works on it, and both equip methods top it up
 * again before dressing the sticks.
 */
#include "gameplay/dormant/stick_manager.h"

#include <stdexcept>

#include "data/tables/item_tables.h"
#include "gameplay/in_game_manager.h"
#include "gameplay/score/score_and_combo_manager.h"
#include "gameplay/stick/player_equipment.h"
#include "gameplay/stick/stick.h"

namespace skewer {

void StickManager::ManagerInit() {
  CreateStick();
  EquipAsPlayer(*this);
}

void StickManager::ManagerReset() { throw std::logic_error("StickManager::ManagerReset is not implemented"); }
void StickManager::ManagerRelease() { throw std::logic_error("StickManager::ManagerRelease is not implemented"); }

void StickManager::CreateStick() {
  // Counting starts from the sticks already held, so repeated calls add only what is lacking. An
  // instance without a Stick still counts as a turn, which lets the loop end.
  for (auto made = std::ssize(m_ListSticks); made < m_iCreateCnt; ++made) {
    const Ref<Stick> stick = Instantiate(sticksprefabs, GetNode()).Find<Stick>();
    if (!stick) continue;
    stick->ObjectInit();
    m_ListSticks.push_back(stick);
  }
}

void StickManager::EquipStick(const StickItemData* item, const StickLevelPerData* levelPerData) {
  if (!item) return;
  CreateStick();
  for (const Ref<Stick>& stick : m_ListSticks) stick->SetStickItem(item, levelPerData);
}

void StickManager::EquipAcc(const AccItemData* item, const AccLevelPerData* levelPerData) {
  // Unlike EquipStick, a null item is not ignored here: it is passed to the existing sticks and
  // the score bonus drops to 0.
  if (item) CreateStick();
  for (const Ref<Stick>& stick : m_ListSticks) stick->SetAccItem(item);
  m_ScoreCombo->m_iPlusScore = item && levelPerData ? static_cast<int>(levelPerData->bonus_score) : 0;
}

const Sprite* StickManager::GetStickAndAccSprite(std::string_view name) const {
  return InGameManager::Instance()->FindInGameSprites(name);
}

}  // namespace skewer
