/*
 * Shows and hides the event's banner and its dancers. The show and disable calls run MultipleInit
 * first, so they work even before OnCreate. Skins gathered through AddFiveTimeRigelSkinName are
 * drawn from when the dance starts, so they have to be added before it.
 */
#include "gameplay/hud/multiple_event_ui.h"

#include "framework/game_manager.h"
#include "gameplay/hud/random_dance.h"
#include "platform/animator.h"
#include "platform/random.h"
#include "platform/skeleton.h"
#include "ui/common/per_language.h"

namespace skewer {

void MultipleEventUI::MultipleInit() {
  // The flag is set before the work begins, so later calls return at once.
  if (std::exchange(m_bInitalized, true)) return;
  m_LangaugeUIs = GetNode().FindAllBelow<LangaugeUI>(Search::All);
  // The names come from the first dancer and serve all of them, so there must be at least one
  // dancer and all must share its animations.
  strAniClipsName = skeletonAnimations.front()->AnimationNames();
  MultipleEventCenter->SetActive(false);
  MultipleEventEffect->SetActive(false);
  SetLanguage(Game().LANGUEGE());
}

void MultipleEventUI::SetLanguage(GAME_LANGUEGE eType) {
  m_CurrentAniName = eType == KOR ? m_KorAniName : m_EngAniName;
  const int count = static_cast<int>(m_LangaugeUIs.size());
  for (int i = 0; i < count; ++i) {
    m_LangaugeUIs[i]->SetLanguage(eType);
    // With eight labels and a limit of five, Korean shows 0 to 4 and 7 and hides 5 and 6; other
    // languages show all eight.
    m_LangaugeUIs[i]->GetNode().SetActive(eType != KOR || i < m_KorGameObjectMax || i == count - 1);
  }
}

void MultipleEventUI::AddFiveTimeRigelSkinName(std::string_view skinName) {
  if (skinName.empty() || skinName == "null" || std::ranges::count(strSkinsName, skinName) > 0) return;
  strSkinsName.emplace_back(skinName);
}

void MultipleEventUI::ShowMultipleCenterUI() {
  MultipleInit();
  MultipleEventCenter->SetActive(true);
  MultiPleEventCenterAnimator->Play(m_CurrentAniName);
}

void MultipleEventUI::DisableMultipleCenterUI() {
  MultipleInit();
  MultipleEventCenter->SetActive(false);
}

void MultipleEventUI::ShowMultipleDanceEffect() {
  MultipleInit();
  m_dancing = true;
  MultipleEventEffect->SetActive(true);
  for (const auto& dancer : skeletonAnimations) {
    PlayRandomDance(*dancer, strAniClipsName);
    // At least one skin must have been accepted by now, as at() throws for an index outside the
    // list. Two dancers may draw the same skin.
    dancer->SetSkin(strSkinsName.at(Random::Cosmetic().Range(0, static_cast<int>(strSkinsName.size()))));
  }
  MultiPleEventEffectAnimator->SetFloat("TimeSpeed", 1);
  MultiPleEventEffectAnimator->Play("MultipleUIEffect");
}

void MultipleEventUI::DisableShowMultipleDanceEffect() {
  MultipleInit();
  // Dancers who have left must not come back just to leave again.
  if (!std::exchange(m_dancing, false)) return;
  // Plays the entry backwards from its end, so the dancer who came last leaves first. The effect
  // node stays active; the clip itself hides the row.
  MultiPleEventEffectAnimator->SetFloat("TimeSpeed", -1);
  MultiPleEventEffectAnimator->Play("MultipleUIEffect", 1);
}

}  // namespace skewer
