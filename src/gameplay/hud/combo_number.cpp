/*
 * Draws the combo by filling a fixed row of picture slots from the right and moving the row so
 * that the part in use stays centred. InitComboNumberUI must have gathered the slots and their
 * distances before ShowDigits can run, which is why GetCombo falls back to it.
 */
#include "gameplay/hud/combo_number.h"

#include "base/log.h"
#include "framework/game_manager.h"
#include "ui/common/per_language.h"
#include "ui/common/punch.h"

namespace skewer {
namespace {

constexpr int kSlotsPerGroup = 4;
// A combo of 0 is no news, so it steps back.
constexpr float kIdleOpacity = 0.45f;

}  // namespace

void ComboNumber::InitComboNumberUI() {
  // OnCreate and an early GetCombo can both arrive here; the exchange keeps the slots from being
  // gathered twice.
  if (std::exchange(m_bInitalized, true)) return;
  log::Debug("Combo Number Init");
  for (const Node* slot : m_ComboNumberParentRect->Children()) {
    m_NumImage.push_back(slot->Find<ui::Image>());
    // With the centre at 0, end slots at -40 and 60 give 40 and -60; their mean, -10, moves the
    // row to span -50 to 50.
    m_fCurrentComboDistances.push_back(m_ComboNumberCenterRect->LocalPosition().x - slot->LocalPosition().x);
  }
  m_iComboTexIndex = static_cast<int>(m_NumImage.size()) - 1;
  SetLanguage(Game().LANGUEGE());
  ShowDigits({0});
}

void ComboNumber::GetCombo(const std::optional<std::vector<int>>& source) {
  if (!m_bInitalized) return InitComboNumberUI();
  if (!source || source->empty()) return InActiveCurrentCombo();
  ShowDigits(*source);
}

void ComboNumber::ShowDigits(const std::vector<int>& digits) {
  const int count = static_cast<int>(digits.size());
  // For 1234 in eight slots, m_iComboTexIndex is 7 and first is 7 - 4 - 1 = 2: slots 6, 5 and 4
  // take 4, 3 and 2, slot 3 keeps its separator and slot 2 takes 1.
  const int first = std::max(0, m_iComboTexIndex - count - count / kSlotsPerGroup);
  const int last = m_iComboTexIndex - 1;

  auto digit = digits.rbegin();
  for (int slot = last; slot >= 0; --slot) {
    m_NumImage[slot]->GetNode().SetActive(slot >= first);
    const bool separator = (m_iComboTexIndex - slot) % kSlotsPerGroup == 0;
    if (slot >= first && !separator && digit != digits.rend()) m_NumImage[slot]->sprite = m_Numbersprites[*digit++];
  }

  // The middle of the slots in use goes on the centre point.
  const float shift = (m_fCurrentComboDistances[first] + m_fCurrentComboDistances[last]) / 2;
  m_ComboNumberParentRect->SetLocalPosition({shift, m_ComboNumberCenterRect->LocalPosition().y});
  ActiveCurrentCombo();

  const bool idle = digits.front() == 0;
  GetNode().SetOpacity(idle ? kIdleOpacity : 1);
  if (!idle) Punch::Play(GetNode());
}

void ComboNumber::SetLanguage(GAME_LANGUEGE eType) {
  if (const auto label = GetNode().FindBelow<LangaugeUI>(Search::All)) label->SetLanguage(eType);
}

}  // namespace skewer
