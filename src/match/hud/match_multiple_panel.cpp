/*
 * Plays the two celebrations and fits the letters of the cheer to the language. SetLanguage
 * chooses both the letters that show and the animation that ShowMultipleAnim plays later, so
 * OnStart calls it before hiding the two nodes.
 */
#include "match/hud/match_multiple_panel.h"

#include "base/text.h"
#include "framework/game_manager.h"
#include "framework/language/localize.h"
#include "platform/animator.h"
#include "platform/ui/label.h"

namespace skewer {

void CheerLetter::SetLanguage(GAME_LANGUEGE) {
  // Decoded to code points, so that a Korean syllable counts as one letter and not as three bytes.
  const std::u32string cheer = DecodeUtf8(Localize("ui_match_full_stick"));
  // With six letters, -1 gives place 5. With an empty text it wraps to a huge number, which fails
  // the test below and leaves the label empty.
  const auto place = static_cast<std::size_t>(m_index < 0 ? std::ssize(cheer) + m_index : m_index);
  GetNode().Get<ui::Label>().text = place < cheer.size() ? EncodeUtf8(cheer.substr(place, 1)) : "";
}

void UIInGameMatchMutiplePanel::OnStart() {
  m_LangaugeUIs = GetNode().FindAllBelow<LangaugeUI>(Search::All);
  SetLanguage(Game().LANGUEGE());
  m_bMissionClearShown = false;
  m_AniMultipleCenter->GetNode().SetActive(false);
  m_AniMissionClear->GetNode().SetActive(false);
}

void UIInGameMatchMutiplePanel::SetLanguage(GAME_LANGUEGE eType) {
  const bool isKorean = eType == KOR;
  m_CurrentAniName = isKorean ? m_KorAniName : m_EngAniName;
  for (std::size_t i = 0; i < m_LangaugeUIs.size(); ++i) {
    m_LangaugeUIs[i]->SetLanguage(eType);
    // In Korean, with seven entries, places 0 to 4 and 6 show and 5 is hidden.
    m_LangaugeUIs[i]->GetNode().SetActive(!isKorean || i < m_iKorObjectCount || i + 1 == m_LangaugeUIs.size());
  }
}

void UIInGameMatchMutiplePanel::ShowMultipleAnim() {
  m_AniMultipleCenter->GetNode().SetActive(true);
  m_AniMultipleCenter->Play(m_CurrentAniName);
}

void UIInGameMatchMutiplePanel::ShowMissionClearAnim() {
  if (!std::exchange(m_bMissionClearShown, true)) m_AniMissionClear->GetNode().SetActive(true);
}

}  // namespace skewer
