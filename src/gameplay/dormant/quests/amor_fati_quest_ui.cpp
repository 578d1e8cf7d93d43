/*
 * Shows a quest's count in digit pictures, turns the glow behind its prize and slides the panel
 * out on release. InitAmorFatiQuestUI must run on the finished panel before the language or a
 * number is set, because it finds the labels and digit slots.
 */
#include "gameplay/dormant/quests/amor_fati_quest_ui.h"

#include "platform/graphics/sprite.h"
#include "ui/common/per_language.h"

namespace skewer {

void AmorFatiQuestUI::InitAmorFatiQuestUI() {
  Node& panel = GetNode();
  m_GlowImage = panel.Child(1).Child(0);
  m_ProcessUI = panel.Child(2).Child(0).Get<LangaugeUI>();
  m_CompleteUI = panel.Child(2).Child(1).Get<LangaugeUI>();
  m_CurrentCountRenderer = panel.Child(3).Child(0).FindAllBelow<ui::Image>(Search::All);
  panel.SetActive(false);
}

void AmorFatiQuestUI::SetAmorFatiQuestNumber(const std::optional<std::vector<int>>& score) {
  GetNode().SetActive(score.has_value());
  if (!score) return;
  auto digit = score->rbegin();
  // Slots are filled from the right so that the number stays right-aligned. With three slots, {1,
  // 2} puts 2 in the last and 1 in the middle, and hides the first. Digits beyond the slots are
  // dropped from the front.
  for (auto slot = m_CurrentCountRenderer.rbegin(); slot != m_CurrentCountRenderer.rend(); ++slot) {
    (*slot)->GetNode().SetActive(digit != score->rend());
    if (digit != score->rend()) (*slot)->sprite = m_NuberSprites.at(*digit++);
  }
}

void AmorFatiQuestUI::SetLanguage(GAME_LANGUEGE eType) {
  m_ProcessUI->SetLanguage(eType);
  m_CompleteUI->SetLanguage(eType);
}

void AmorFatiQuestUI::AmorFatiQuestUIRelease() { RestartRoutine(HideHiddenQuest(), "HideHiddenQuest"); }

void AmorFatiQuestUI::OnFrame() {
  // There is no glow to turn until the panel has been initialised.
  if (m_GlowImage) m_GlowImage->Rotate(m_fGlowRotaionSpeed * Time::Delta());
}

Routine AmorFatiQuestUI::HideHiddenQuest() {
  Node& panel = GetNode();
  for (float time = 0; time < m_fHideTime;) {
    time += Time::Delta();
    panel.SetWorldPosition(panel.WorldPosition() + panel.Right() * m_fHideSpeed * kPixelsPerUnit * Time::Delta());
    // At the default speed of 2 the panel is clear after half a second, though it slides on until
    // m_fHideTime.
    panel.SetOpacity(Clamp01(1 - time * m_AlphaHideSpeed));
    co_await NextFrame();
  }
  // Opacity is put back before hiding, or the panel would be invisible when next shown.
  panel.SetOpacity(1);
  panel.SetActive(false);
}

}  // namespace skewer
