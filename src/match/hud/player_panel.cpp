/*
 * Shows one side's score and icon and, in the skill match, its target foods. InitPanel finds the
 * nodes and does its work once; Setup and SetScore call it themselves, so they may come before
 * OnStart. Setup gives the foods to the slots, and CatchFood later recolours those that match.
 */
#include "match/hud/player_panel.h"

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "framework/language/localize.h"
#include "framework/resources_manager.h"
#include "match/network/versa_network_manager.h"
#include "platform/ui.h"
#include "ui/common/scale_animations.h"

namespace skewer {

void MatchPrograssSlot::InitSlot() {
  // A second run would paint a food that is already caught in the colour of an open one.
  if (std::exchange(m_bInitalized, true)) return;
  m_TargetImage = GetNode().Child("Icon").Get<ui::Image>();
  m_TargetImage->color = m_NonClearColor;
}

void MatchPrograssSlot::SetItem(const FoodItemData* food) {
  // A slot without a food keeps no target, so CatchFood passes over it.
  if (!food) return;
  InitSlot();
  m_TargetItem = food;
  m_TargetImage->sprite = IconSprite(food->icon_name);
}

void MatchPrograssSlot::CatchTarget() {
  if (m_TargetItem) m_TargetImage->color = m_ClearColor;
}

void UIInGamePlayerPanel::OnStart() {
  if (Game().GAME_MODE != GM_SINGLE) InitPanel();
}

void UIInGamePlayerPanel::InitPanel() {
  if (std::exchange(m_bInitalized, true)) return;
  const Node& panel = GetNode();
  m_sikillTR = panel.Child("SkillMatch");
  m_MatchPrograssSlots = m_sikillTR->Child("Foods").FindAllBelow<MatchPrograssSlot>(Search::All);
  m_ScoreText = panel.Child("Score").FindBelow<ui::Label>(Search::All);
  m_ScoreTitle = panel.Child("Title").FindBelow<ui::Label>(Search::All);
  m_IconImage = panel.Child("Icon/MaskFrame/IconImage").Get<ui::Image>();
  m_UIAnimationCurveScale = m_ScoreText->GetNode().Find<UIAnimationCurveScale>();
  for (const auto& slot : m_MatchPrograssSlots) slot->InitSlot();
  // Behind the guard above, so that a later call does not put a running score back to 0.
  m_ScoreText->text = "0";
}

void UIInGamePlayerPanel::Setup(const PlayerInGameData* player) {
  InitPanel();
  const DataManager& tables = Game().DataManager();
  const bool isSkillMatch = Game().GAME_MODE == GM_MATCH_SKILL;
  m_sikillTR->SetActive(isSkillMatch);
  m_ScoreTitle->text = Localize(isSkillMatch ? "name_score" : "ui_match_count");
  if (isSkillMatch) {
    const std::vector<int>& targets = Versa().matchFoodsList;
    // With three targets and five slots the last two slots stay without a food; surplus targets
    // are not shown.
    for (std::size_t i = 0; i < std::min(targets.size(), m_MatchPrograssSlots.size()); ++i) {
      m_MatchPrograssSlots[i]->SetItem(tables.GetFoodData(targets[i]));
    }
  }
  // Without a named player the icon stays as it is, but the title and the targets are already set.
  if (!player || player->nickName.empty()) return;
  if (const ItemDataBase* icon = tables.GetItemData(player->IconId)) m_IconImage->sprite = IconSprite(icon->icon_name);
}

void UIInGamePlayerPanel::SetScore(std::string score) {
  InitPanel();
  m_ScoreText->text = std::move(score);
  // The animation is optional; without it the score just changes.
  if (m_UIAnimationCurveScale) m_UIAnimationCurveScale->StartAnim();
}

void UIInGamePlayerPanel::CatchFood(int foodId) {
  for (const auto& slot : m_MatchPrograssSlots) {
    // The loop does not stop at the first match, so a food that fills two slots is marked in both
    // by one catch.
    if (slot->m_TargetItem && slot->m_TargetItem->id == foodId) slot->CatchTarget();
  }
}

}  // namespace skewer
