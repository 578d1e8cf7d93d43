/*
 * Shows a map card filled from the first row of the map table. Opening the popup fills the card
 * again, while finding the parts and wiring the button happen once.
 */
#include "match/maps/map_info_popup.h"

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "match/maps/map_card.h"
#include "platform/ui/button.h"

namespace skewer {

void UIMapInfoPopup::Init() {
  if (std::exchange(m_bIsInit, true)) return;
  if (!m_MatchMapCard) m_MatchMapCard = GetNode().Child("Content/MapButton").Get<UIMatchMapCard>();
  if (!m_CloseButton) m_CloseButton = GetNode().Get<ui::Button>();
  m_CloseButton->onClick.Subscribe(this, &UIMapInfoPopup::OnClickCloseButton);
}

void UIMapInfoPopup::OpenPopup() {
  Open();
  Setup();
}

void UIMapInfoPopup::Setup() {
  Init();
  const auto& maps = Game().DataManager().serializableMatchMapDataDatas.datas;
  // An empty table leaves the card as it was built.
  if (!maps.empty()) m_MatchMapCard->SetMatchMap(&maps.front());
}

}  // namespace skewer
