/*
 * Draws one line of a package. Setup forgets the last item, ShowContent finds the line's row among
 * the boxes, goods or items, and Show puts it on the card. Just an item sets m_itemData, which the
 * tint, the kind and the rating letter then read, so they come after the lookup.
 */
#include "store/packages/package_item_card.h"

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "framework/language/localize.h"
#include "framework/resources_manager.h"
#include "platform/ui.h"
#include "ui/common/rating_style.h"

namespace skewer {

// Takes any row with these two text codes. Rating and icon are passed in, because goods have no
// rating here and use another icon field.
template <typename Row>
void UIPackageItemSlotCard::Show(const Row& row, ERATING_TYPE rating, std::string_view iconName) {
  m_frameImage->sprite = LobbySprite(rating == RT_NONE ? "item_back_Large" : rating_style::FrameName(rating));
  m_iconImage->sprite = IconSprite(iconName);
  m_itemNameText->text = Localize(row.textcode_name);
  m_itemDescText->text = Localize(row.textcode_explain);
}

bool UIPackageItemSlotCard::ShowContent(const PackagePerItemData& line) {
  const DataManager& tables = Game().DataManager();
  if (line.item_type == IT_BOX) {
    const StoreBoxData* box = tables.GetStoreBoxData(line.item_id);
    if (box) Show(*box, box->rating_type, box->icon_name);
    return box != nullptr;
  }
  if (line.item_type == IT_GOODS) {
    const GoodsItemData* goods = tables.GetGoodsData(line.item_id);
    if (goods) Show(*goods, RT_NONE, goods->icon_package_name);
    return goods != nullptr;
  }
  // For any other type m_itemData stays null and the card is hidden.
  if (line.item_type <= IT_EMOJI) m_itemData = tables.GetItemData(line.item_type, line.item_id);
  if (m_itemData) Show(*m_itemData, m_itemData->item_rating, m_itemData->icon_name);
  return m_itemData != nullptr;
}

void UIPackageItemSlotCard::Setup(const PackagePerItemData* line) {
  // Cards are used again for other packages. An item left from before would make an unknown line
  // count as known.
  m_itemData = nullptr;
  const bool known = line && ShowContent(*line);
  GetNode().SetActive(known);
  if (!known) return;
  m_starTR->SetActive(line->item_type != IT_GOODS);
  m_iconImage->color = m_itemData ? rating_style::IconTint(*m_itemData) : Color::White();
  m_itemAmountText->text = "x" + std::to_string(line->item_amount);
  SetupItemTypeText();
  SetupRatingText();
}

void UIPackageItemSlotCard::SetupItemTypeText() {
  // By EITEM_TYPE.
  constexpr const char* kKindNames[] = {"name_stick", "name_acc", "name_gas", "name_food", "name_skill", "name_emoji"};
  // Just types up to IT_EMOJI, the last name in the table, are looked up as items. A new type in
  // that range needs its name at the same position.
  m_itemTypeText->text = m_itemData ? Localize(kKindNames[m_itemData->item_type]) : "";
}

void UIPackageItemSlotCard::SetupRatingText() {
  // A box shows its rating by its frame alone, without a letter.
  rating_style::ShowLetter(*m_ratingText, m_itemData ? m_itemData->item_rating : RT_NONE);
}

}  // namespace skewer
