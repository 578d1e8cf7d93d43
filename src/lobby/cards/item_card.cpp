/*
 * Adds selection and upgrading to a card of the inventory. A fill decides whether count and level
 * are shown, and a tap passes through the inventory's right panel before it selects the card or
 * opens the upgrade.
 */
#include "lobby/cards/item_card.h"

#include "framework/game_manager.h"
#include "framework/sound/sound_manager.h"
#include "lobby/inventory/inven_popup.h"
#include "lobby/inventory/item_view.h"
#include "lobby/upgrade/upgrade_popup.h"
#include "player/user_manager.h"

namespace skewer {

void UICustomCardItem::SetItemView(UIItemView& view) { m_UIItemView = view; }

void UICustomCardItem::SetupCardSlot(const ItemDataBase* row) {
  UICustomCard::SetupCardSlot(row);
  if (!row) return;
  // m_isHave was set by the base call above, so this cannot move before it.
  const bool upgradable = m_isHave && m_itemType != IT_FOOD;
  m_CountPanel->SetActive(upgradable);
  m_LevelPanel->SetActive(upgradable);
}

void UICustomCardItem::OnClick_CustomCard() {
  PlayClick();
  if (!m_ItemData) return;
  UIInvenRight& panel = Inventory().Right();
  panel.OnClickSelectCard(this);
  // Tested before Select sets m_isClick below; otherwise the first tap would open the popup too. A
  // food opens it on the first tap.
  if (m_isClick || m_itemType == IT_FOOD) OpenUpgradePopup(m_ItemData);
  if (!m_isClick) {
    Select();
    if (m_UIItemView) m_UIItemView->OnClickButtonRect(GetNode());
  }
  if (MarkSeen() && m_itemType != IT_FOOD) {
    panel.SetUpRedDots();
    Game().UserManager().SaveItemList(m_itemType);
  }
}

}  // namespace skewer
