/*
 * Drives the small widgets of the personal result: rolling numbers, a gauge that fills over time,
 * and reward cards. The number, the card and the card list find their children once, behind a
 * flag, and their setters mostly trigger that themselves. The level gauge has no such step: its
 * public references must be set before its setters are called.
 */
#include "match/result/result_widgets.h"

#include <fmt/core.h>

#include "data/tables/item_tables.h"
#include "framework/resources_manager.h"
#include "platform/ui.h"
#include "ui/common/language_text.h"
#include "ui/common/number_count_ctrl.h"
#include "ui/common/punch.h"

namespace skewer {

void UIResultNumber::InitNumber() {
  // The flag matters beyond saving lookups, since a second pass would hide a bonus or a record
  // mark that is already showing.
  if (std::exchange(m_bInitalized, true)) return;
  const Node& node = GetNode();
  m_NewRecordTR = node.Child("Best");
  m_NumberText = node.Child("Number").Get<UINumberCountCtrl>();
  m_BonusTitle = node.Child("BonusTitle");
  m_BonusAmount = node.Child("BonusAmount").Get<ui::Label>();
  m_NewRecordTR->SetActive(false);
  m_BonusTitle->SetActive(false);
  m_BonusAmount->GetNode().SetActive(false);
}

void UIResultNumber::SetNumber(std::string number) {
  InitNumber();
  m_NumberText->SetCountAmount(std::move(number));
}

void UIResultNumber::SetBonus(const std::string& percent) {
  InitNumber();
  m_BonusTitle->SetActive(true);
  m_BonusAmount->GetNode().SetActive(true);
  m_BonusAmount->text = percent + "%";
}

void UIResultNumber::ShowNewRecord(bool shown) {
  InitNumber();
  m_NewRecordTR->SetActive(shown);
}

void UIResultLevel::SetIcon(std::string_view name) { m_IconImage->sprite = IconSprite(name); }
void UIResultLevel::SetLevel(std::string text) { m_LevelText->text = std::move(text); }
void UIResultLevel::SetAddAmount(float points) { m_AddtiveText->text = fmt::format("{}", points); }
void UIResultLevel::ShowPromotion(bool shown) { m_promotionMark->SetActive(shown); }

void UIResultLevel::SetGaugeAmount(float amount) {
  m_targetAmount = amount;
  // Emptied before the routine starts, because the routine takes the current fill as its starting
  // point.
  m_GaugeImage->fillAmount = 0;
  RestartRoutine(StartGaugeAmount(), "StartGaugeAmount");
}

Routine UIResultLevel::StartGaugeAmount() {
  const float start = m_GaugeImage->fillAmount;
  for (float seconds = 0; seconds < m_fFillTimeLength;) {
    seconds += Time::Delta();
    // The cap at 1 makes the last step land exactly on the target. With 1.5 seconds and a target
    // of 0.6, the fill is 0.3 after 0.75 seconds. The target is read anew each frame, so
    // SetAddGaugeAmount can redirect a running fill.
    m_GaugeImage->fillAmount = std::lerp(start, m_targetAmount, std::min(seconds / m_fFillTimeLength, 1.0f));
    co_await NextFrame();
  }
}

void UIResultRewardCard::InitCard() {
  if (std::exchange(m_bInitalized, true)) return;
  m_EmptyTR = GetNode().Child("Empty");
  m_RewardTR = GetNode().Child("Reward");
  m_RewardIcon = m_RewardTR->FindBelow<ui::Image>(Search::All);
  m_RewardAmount = m_RewardTR->FindBelow<ui::Label>(Search::All);
  m_RewardTR->SetActive(false);
}

void UIResultRewardCard::SetUp(const ItemDataBase* item, std::string amount) {
  if (!item) return;
  InitCard();
  // The card keeps the pointer and not a copy, so the item must outlive it.
  m_ItemData = item;
  m_RewardTR->SetActive(true);
  m_RewardIcon->sprite = IconSprite(item->icon_name);
  SetAmount(std::move(amount));
}

void UIResultRewardCard::SetAmount(std::string amount) {
  InitCard();
  m_RewardAmount->text = std::move(amount);
  Punch::Play(*m_RewardTR);
}

void UIResultReward::InitReward() {
  if (std::exchange(m_bInitalized, true)) return;
  m_UIResultRewardCard = GetNode().Child("SlotList").FindAllBelow<UIResultRewardCard>(Search::All);
  for (const auto& card : m_UIResultRewardCard) card->InitCard();
}

void UIResultReward::SetUp(const std::vector<const ItemDataBase*>& items, const std::vector<std::string>& amounts) {
  InitReward();
  // Lists of unequal length are cut to the shorter: three items with two amounts fill two cards.
  // Rewards beyond the number of cards are not shown.
  const std::size_t count = std::min(items.size(), amounts.size());
  for (std::size_t i = 0; i < m_UIResultRewardCard.size(); ++i) {
    m_UIResultRewardCard[i]->GetNode().SetActive(i < count);
    if (i < count) m_UIResultRewardCard[i]->SetUp(items[i], amounts[i]);
  }
  m_emptyNote->SetActive(count == 0);
}

void UIResultReward::SetItemAmountRefrash(const ItemDataBase* item, std::string amount) {
  // Before InitReward has run there are no cards, and the call does nothing. Items are matched by
  // id, so a different object for the same item still finds its card.
  for (const auto& card : m_UIResultRewardCard) {
    if (item && card->ItemData() && card->ItemData()->id == item->id) return card->SetAmount(std::move(amount));
  }
}

void UIResultReward::SetEmptyNote(std::string textKey) {
  if (const Ref<UILanguageText> label = m_emptyNote->FindBelow<UILanguageText>(Search::All)) {
    label->SetupText(std::move(textKey));
  }
}

}  // namespace skewer
