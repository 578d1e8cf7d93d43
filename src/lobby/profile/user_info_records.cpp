/*
 * Fills the record panels of the profile popup from the player's data and the medal table. Each
 * panel's Setup reads the current data, so it can be called again whenever the records change. The
 * agility and magic power panels share Show and differ only in the record they pass to it.
 */
#include "lobby/profile/user_info_records.h"

#include <fmt/format.h>

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "lobby/frame/list_entries.h"
#include "match/maps/match_medal.h"
#include "platform/ui/label.h"
#include "player/user_manager.h"

namespace skewer {

void UIUserInfoMatchMedal::Setup() {
  const std::vector<ItemDataBase>& medals = Game().DataManager().serializableMatchMedalDatas.datas;
  // Asks for as many entries as there are medals, so that entry i belongs to medal i in the loop
  // below.
  const auto entries = ListEntries<UIMatchMedal>(*m_contentTR, m_matchMedalPrefab, medals.size());
  for (std::size_t i = 0; i < medals.size(); ++i) entries[i]->Setup(medals[i].id);
}

void UIUserInfoGoldRush::Setup() {
  const UserGoldRushData& record = Game().UserManager().m_UserGoldRushData;
  m_earnGoldCountText->text = fmt::to_string(record.earnGold);
  m_maxComboCountText->text = fmt::to_string(record.maxCombo);
  m_maxStageCountText->text = fmt::to_string(record.maxStage);
}

void UIUserInfoMatchMode::Show(const UserMatchModeData& record) {
  m_earnGoldCountText->text = fmt::to_string(record.earnGold);
  m_maxComboCountText->text = fmt::to_string(record.maxCombo);
  m_victoryCountText->text = fmt::to_string(record.victory);
  m_defeatCountText->text = fmt::to_string(record.defeat);
}

void UIUserInfoAgility::Setup() { Show(Game().UserManager().m_UserMatchAgilityData); }

void UIUserInfoMagicPower::Setup() { Show(Game().UserManager().m_UserMagicPowerData); }

}  // namespace skewer
