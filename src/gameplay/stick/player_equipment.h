#pragma once

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "player/user_manager.h"

namespace skewer {

// Dresses a pool of sticks in the player's own stick and accessory. One that the tables do not know is left out.
template <typename Pool>
void EquipAsPlayer(Pool& pool) {
  const DataManager& data = Game().DataManager();
  const UserItemData& stick = *Game().UserManager().m_UserInfoData.EquipStickItem;
  if (const auto* row = data.GetStickLevelData(stick.id, stick.level))
    pool.EquipStick(data.GetStickData(stick.id), row);
  const UserItemData& acc = *Game().UserManager().m_UserInfoData.EquipAccItem;
  if (const auto* row = data.GetAccLevelData(acc.id, acc.level)) pool.EquipAcc(data.GetAccData(acc.id), row);
}

}  // namespace skewer
