/*
 * Passes the loading screen's requests on to the managers that do the reading, and turns their
 * counts of finished and planned steps into rates.
 */
#include "framework/loading/data_loader.h"

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "player/user_manager.h"

namespace skewer {
namespace {

float Rate(int done, int planned) {
  if (!Game().m_bIsUseBackendData) return 1;
  // Testing `done` first avoids dividing by a plan that is still 0: 0 of 0 gives 0, 3 of 12 gives
  // 0.25.
  return done == 0 ? 0 : static_cast<float>(done) / static_cast<float>(planned);
}

}  // namespace

void DataLoader::LoadInGameData() { Game().DataManager().StartLoadDataQueue(); }

void DataLoader::LoadBackEndData() { Game().UserManager().StartLoadDataQueue(); }

float DataLoader::GetInGameDataLoadingRate() const {
  const DataManager& tables = Game().DataManager();
  return Rate(tables.m_curLoadingCount, tables.m_maxLoadingCount);
}

float DataLoader::GetBackEndDataLoadingRate() const {
  const UserManager& player = Game().UserManager();
  return Rate(player.m_curLoadingCount, player.m_maxLoadingCount);
}

}  // namespace skewer
