/*
 * Turns an item's row for its level into gauges, showing one group of them for the item's kind.
 * Show hides all the groups, turns on the matching one and calls Fill for its gauges. Fill looks
 * up the rows of the current and the next level and takes from them the bar, the number and the
 * gain.
 */
#include "lobby/inventory/stat_gauges.h"

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "framework/text_format.h"
#include "lobby/inventory/base_gauge.h"
#include "player/records/user_item_data.h"

namespace skewer {
namespace {

// `Row` must be the row type of the item's kind, because the cast below is unchecked. The cases in
// Show keep the two in step.
template <typename Row>
void Fill(BaseGauge& gauge, const UserItemData& item, auto value, double Row::* maximum) {
  const auto rowAt = [&](int level) {
    return static_cast<const Row*>(Game().DataManager().GetLevelPerData(item.Item_Type, item.id, level));
  };
  const Row* row = rowAt(item.level);
  const Row* next = rowAt(item.level + 1);
  // Testing the maximum also keeps the division from zero. A value of 1.5 with a maximum of 6
  // fills a quarter of the bar.
  if (row && row->*maximum > 0) {
    gauge.SetGauge(static_cast<float>(row->*value / row->*maximum), FormatTwoDecimals(row->*value));
  } else {
    gauge.SetGauge(0, "");
  }
  // With 12 at this level and 15 at the next the gain is 3. At the last level there is no next
  // row, so it is 0.
  gauge.SetGain(row && next ? next->*value - row->*value : 0);
}

}  // namespace

void StatGauges::HideAll() {
  for (const Ref<Node>& group : {m_stickTR, m_accTR, m_gasTR, m_skillTR}) group->SetActive(false);
}

void StatGauges::Show(const UserItemData& item) {
  // A kind without a case below therefore leaves no group showing.
  HideAll();
  switch (item.Item_Type) {
    case IT_STICK:
      m_stickTR->SetActive(true);
      Fill(*m_accGauge, item, &StickLevelPerData::accuracy, &StickLevelPerData::max_accuracy);
      Fill(*m_speedGauge, item, &StickLevelPerData::speed, &StickLevelPerData::max_speed);
      break;
    case IT_ACC:
      m_accTR->SetActive(true);
      Fill(*m_scoreGauge, item, &AccLevelPerData::bonus_score, &AccLevelPerData::max_bonus_score);
      Fill(*m_comboGauge, item, &AccLevelPerData::bonus_combo, &AccLevelPerData::max_bonus_combo);
      break;
    case IT_GAS:
      m_gasTR->SetActive(true);
      Fill(*m_amorPartyGauge, item, &GasLevelPerData::bonus_AmorParty, &GasLevelPerData::max_bonus_AmorParty);
      Fill(*m_5TimeGauge, item, &GasLevelPerData::bonus_X5Time, &GasLevelPerData::max_bonus_X5Time);
      break;
    case IT_SKILL:
      m_skillTR->SetActive(true);
      Fill(*m_skillCollTimeGauge, item, &SkillLevelPerData::skill_cooltime_length,
           &SkillLevelPerData::max_skill_cooltime_length);
      break;
    default:
      break;
  }
}

}  // namespace skewer
