/*
 * Fills the search popup from the GameManager's current mode and map, then moves its dots and
 * gauge with scaled frame time. Neither animation measures how far the search has come. Cancelling
 * goes through Close, which needs the link to the LobbyNetwork to be set by then.
 */
#include "match/matchmaking/match_popup.h"

#include "data/tables/stage_tables.h"
#include "framework/game_manager.h"
#include "framework/language/localize.h"
#include "framework/resources_manager.h"
#include "match/matchmaking/lobby_network.h"
#include "platform/ui.h"

namespace skewer {
namespace {

constexpr float kSecondsPerDot = 0.5f;
constexpr int kMostDots = 3;
constexpr float kGaugeFillPerSecond = 0.5f;

std::string NameOf(GAME_MODE mode) {
  switch (mode) {
    case GM_SINGLE:
      return Localize("name_lobby_solo");
    case GM_MATCH_AGILITY:
      return Localize("name_lobby_agility");
    case GM_MATCH_SKILL:
      return Localize("name_lobby_skill");
  }
  return {};
}

}  // namespace

void UIMatchPopup::OnCreate() {
  m_matchingCancelButton->onClick.Subscribe(this, &UIMatchPopup::OnClickMatchingCancelButton);
}

// The current map is dereferenced unchecked, so one must be chosen before this runs.
void UIMatchPopup::Setup() {
  Open();
  const MatchMapData& map = *Game().CurMatchMapData;
  m_gameTypeText->text = NameOf(Game().GAME_MODE);
  m_mapBGImage->sprite = Game().ResourceManager().GetSprite(RS_BACKGROUND, map.icon_name);
  m_mapNameText->text = Localize(map.textcode_name);
  m_speedValueText->text = fmt::format("{}~{}", map.throwpattern_level_min, map.throwpattern_level_max);
  ui::RebuildLayout(*m_speedValueRect);
  ShowDots(0);
}

void UIMatchPopup::OnFrame() {
  const float seconds = Time::Delta() * Time::Scale();
  m_time += seconds;
  // The dots go 0, 1, 2, 3 and back to 0, one step each half second.
  if (m_time > kSecondsPerDot) {
    m_time = 0;
    ShowDots(m_loadingDotCount < kMostDots ? m_loadingDotCount + 1 : 0);
  }
  float& fill = m_gaugeImage->fillAmount;
  fill += kGaugeFillPerSecond * seconds;
  // At half a gauge per second, a sweep takes two seconds and then starts over.
  if (fill >= 1) fill = 0;
}

void UIMatchPopup::ShowDots(int count) {
  m_loadingDotCount = count;
  m_loadingText->text = Localize("name_matching_loading") + std::string(count, '.');
}

// Ending the search here means that closing the popup through this override stops it too, not just
// the cancel button.
void UIMatchPopup::Close() {
  m_LobbyNetwork->OnClickLeftRoom();
  ClosablePopup::Close();
}

}  // namespace skewer
