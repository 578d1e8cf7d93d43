/*
 * Shows an item's picture, frame, rating and name from its table row, or an amount of goods in
 * place of an item. The first fill runs InitCard through InitOnce, and as that call is virtual, a
 * subclass finds its own children at the same moment. The row is kept by pointer and must outlive
 * its use by the slot.
 */
#include "lobby/cards/custom_slot.h"

#include "data/tables/item_tables.h"
#include "framework/language/localize.h"
#include "framework/resources_manager.h"
#include "platform/ui.h"
#include "player/records/user_item_data.h"
#include "ui/common/rating_style.h"

namespace skewer {

void UICustomSlot::InitCard() {
  if (!m_backgroundImage) m_backgroundImage = GetNode().Child("Frame").Get<ui::Image>();
  if (m_starTR) m_StarImages = m_starTR->FindAllBelow<ui::Image>(Search::All);
  m_bIsInitalized = true;
}

void UICustomSlot::InitOnce() {
  if (!m_bIsInitalized) InitCard();
}

void UICustomSlot::SetupCardSlot(const ItemDataBase* row) {
  InitOnce();
  if (!row) return;
  // Stored before the two rating calls below, which read the row from here and not from a
  // parameter.
  m_ItemData = row;
  m_itemType = row->item_type;
  rating_style::ShowIcon(*m_iconImage, *row);
  rating_style::ShowFrame(*m_backgroundImage, row->item_rating);
  SetupRatingText();
  SetupItemRating();
  if (m_ItemNameText) m_ItemNameText->text = m_itemType == IT_EMOJI ? "EMOJI" : Localize(row->textcode_name);
}

void UICustomSlot::SetupRatingText() {
  if (m_ItemData && m_ItemData->item_rating != RT_NONE)
    rating_style::ShowLetter(*m_ratingText, m_ItemData->item_rating);
}

void UICustomSlot::SetupItemRating() {
  if (!m_ItemData) return;
  // The star's index is compared with the rating's value, so a value of 2 lights stars 0, 1 and 2
  // and turns off the rest.
  for (int i = 0; i < std::ssize(m_StarImages); ++i) m_StarImages[i]->GetNode().SetActive(i <= m_ItemData->item_rating);
}

void UICustomSlotReward::SetupCardSlot(const UserItemData* entry, const ItemDataBase* row, int gold, int grumePoint,
                                       int bill) {
  // The order decides when several amounts are positive: 50 gold with 3 bills shows only "+50"
  // under the gold icon.
  if (gold > 0) return ShowGoods("coinB", gold);
  if (grumePoint > 0) return ShowGoods("coinA", grumePoint);
  if (bill > 0) return ShowGoods("coinC", bill);
  SetupCardSlot(row);
  if (entry && m_CountText) m_CountText->text = fmt::format("x{}", entry->count);
}

void UICustomSlotReward::ShowGoods(const char* icon, int amount) {
  if (m_starTR) m_starTR->SetActive(false);
  m_iconImage->sprite = IconSprite(icon);
  m_iconImage->color = Color::White();
  for (const Ref<ui::Label>& label : {m_CountText, m_ItemNameText}) {
    if (label) label->text = fmt::format("+{}", amount);
  }
}

}  // namespace skewer
