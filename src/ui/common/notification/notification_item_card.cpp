/*
 * Fills one card with a frame, an icon, a name and a rating letter. The SetItemCard forms all end
 * in the one that takes a rating, and the setters find the card's parts first, so no separate
 * set-up call is needed.
 */
#include "ui/common/notification/notification_item_card.h"

#include "data/tables/item_tables.h"
#include "framework/language/localize.h"
#include "framework/resources_manager.h"
#include "platform/ui.h"
#include "ui/common/rating_style.h"

namespace skewer {

void UINotificationItemCard::InitCard() {
  // The exchange marks the card as done and returns the old flag, so a second call stops here. The
  // names below must match those in BuildItemCard.
  if (std::exchange(m_bInitalized, true)) return;
  const ui::Builder card(GetNode());
  m_FrameImage = card["Frame"];
  m_ItemIcon = card["IconImage"];
  m_ItemText = card["ItemName"];
  m_ratingText = card["Rating"];
}

void UINotificationItemCard::SetItemCard(std::string_view frameName, std::string_view iconName,
                                         std::string_view nameKey) {
  SetItemCard(frameName, iconName, RT_NONE, nameKey);
}

void UINotificationItemCard::SetItemCard(std::string_view frameName, std::string_view iconName, int rating,
                                         std::string_view nameKey) {
  InitCard();
  m_FrameImage->sprite = LobbySprite(frameName);
  m_ItemIcon->sprite = IconSprite(iconName);
  m_ItemText->text = Localize(nameKey);
  // Clears the tint that an earlier item may have left on the card.
  SetIconColor(Color::White());
  SetStarCount(rating);
}

void UINotificationItemCard::SetItemCard(const ItemDataBase& item) {
  SetItemCard(rating_style::FrameName(item.item_rating), item.icon_name, item.item_rating, item.textcode_name);
  // Must come after SetItemCard, which resets the colour to white.
  SetIconColor(rating_style::IconTint(item));
}

void UINotificationItemCard::SetStarCount(int rating) {
  InitCard();
  rating_style::ShowLetter(*m_ratingText, static_cast<ERATING_TYPE>(rating));
}

void UINotificationItemCard::SetIconColor(Color color) {
  InitCard();
  m_ItemIcon->color = color;
}

}  // namespace skewer
