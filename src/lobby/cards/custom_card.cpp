/*
 * Fills an item's card in a fixed order and resets it for reuse. ReleaseCard returns it to the
 * locked look, SetupCardSlot stores the row and looks up the owned entry, and SetLoadItemData
 * unlocks the card and adds count, level and tick. The count and the tick read m_ItemData, so
 * SetupCardSlot must have had a row before them. A tap goes to the virtual OnClick_CustomCard, and
 * MarkSeen leaves the saving to its caller.
 */
#include "lobby/cards/custom_card.h"

#include <fmt/core.h>
#include "lobby/inventory/inven_popup.h"

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "lobby/frame/lobby_panel.h"
#include "lobby/upgrade/upgrade.h"
#include "platform/ui.h"
#include "player/belongings.h"
#include "player/user_manager.h"

namespace skewer {
namespace {

constexpr float kGasIconScale = 0.9f;

}  // namespace

// The base call comes first because it marks the card as initialised. A name label set by the
// layout is kept, and "ItemName/Text" is looked up only without one.
void UICustomCard::InitCard() {
  UICustomSlot::InitCard();
  const Node& card = GetNode();
  m_CardButton = card.Get<ui::Button>();
  m_SelectPanel = card.Child("Select");
  m_LockPanel = card.Child("UnLock");
  m_LevelPanel = card.Child("LevelInfo");
  m_LevelText = m_LevelPanel->FindBelow<ui::Label>(Search::All);
  m_CountPanel = card.Child("ItemCount");
  m_CountText = m_CountPanel->FindBelow<ui::Label>(Search::All);
  m_CountImage = m_CountPanel->Child("Gaugue").Get<ui::Image>();
  m_EquipImage = card.Child("Equip").Get<ui::Image>();
  m_RedDot = card.FindChild("LedDot");
  if (!m_ItemNameText) m_ItemNameText = card.Child("ItemName/Text").Get<ui::Label>();
  for (const Ref<Node>& panel : {m_SelectPanel, m_LevelPanel, m_CountPanel}) panel->SetActive(false);
  ShowNew(false);
}

void UICustomCard::SetupCardSlot(const ItemDataBase* row) {
  UICustomSlot::SetupCardSlot(row);
  if (!row) return;
  // Cards are reused, so the scale is set back to 1 for the other kinds; a card that showed a gas
  // would otherwise stay small.
  m_iconImage->GetNode().SetScale(m_itemType == IT_GAS ? kGasIconScale : 1);
  // Cleared here and set again only by SetLoadItemData, which therefore has to run afterwards.
  m_EquipImage->GetNode().SetActive(false);
  const OwnedItem owned = belongings::Find(row->id);
  m_isHave = owned != nullptr;
  ShowNew(owned && owned->newItem);
}

void UICustomCard::ReleaseCard() {
  // A list calls this before SetupCardSlot, so the children may not have been found yet.
  InitOnce();
  m_CardButton->onClick.Unsubscribe(this);
  m_CardButton->SetInteractable(false);
  m_LockPanel->SetActive(true);
  m_LevelPanel->SetActive(false);
  m_CountPanel->SetActive(false);
  m_EquipImage->GetNode().SetActive(false);
  ReleaseSelect();
}

void UICustomCard::UnLockCardSlot(EITEM_TYPE) {
  // Dropping the old subscription first keeps a card that is filled twice from answering one tap
  // twice.
  m_CardButton->onClick.Unsubscribe(this);
  m_CardButton->onClick.Subscribe(this, &UICustomCard::OnClick_CustomCard);
  m_CardButton->SetInteractable(true);
  m_LockPanel->SetActive(false);
}

// With 3 cards of 10 the bar reads "3/10", is 0.3 full and gold; with 12 it reads "12/10", is full
// and green. An item that is not owned is measured against level 1, except a skill, which shows no
// count.
void UICustomCard::SetItemCount(int count) {
  const OwnedItem owned = belongings::Find(m_ItemData->id);
  if (!owned && m_itemType == IT_SKILL) return;
  const LevelPerBase* level =
      Game().DataManager().GetLevelPerData(m_itemType, m_ItemData->id, owned ? owned->level : 1);
  if (!level) return;
  // A need of 0 is met by a count of 0, so the division below is not reached with a zero divisor.
  const bool enough = count >= level->need_card_amount;
  m_CountPanel->SetActive(true);
  m_CountText->text = fmt::format("{}/{}", count, level->need_card_amount);
  m_CountImage->fillAmount = enough ? 1 : static_cast<float>(count) / static_cast<float>(level->need_card_amount);
  // Green promises an upgrade, which an item at the top does not have.
  const bool atTop = owned && !upgrade::Price(*owned);
  m_CountImage->sprite = Sprites::Get(atTop ? "bar_blue" : enough ? "bar_green" : "bar_gold");
}

void UICustomCard::SetItemLevel(int level) {
  m_LevelPanel->SetActive(true);
  m_LevelText->text = fmt::format("Lv <size=40>{}</size>", level);
}

void UICustomCard::SetLoadItemData(EITEM_TYPE kind, int count, int level) {
  InitOnce();
  UnLockCardSlot(kind);
  // On a food the mark means that it has been collected.
  if (kind == IT_FOOD) return m_EquipImage->GetNode().SetActive(true);
  SetItemCount(count);
  SetItemLevel(level);
  const OwnedItem* equipped = Game().UserManager().m_UserInfoData.Equipment(kind);
  // Id 0 is never ticked, even if the equipped entry has the same id.
  if (equipped && m_ItemData->id != 0 && (*equipped)->id == m_ItemData->id) m_EquipImage->GetNode().SetActive(true);
}

void UICustomCard::SetupItemData(const ItemDataBase* row, const UserItemData& entry) {
  if (!row) return;
  ReleaseCard();
  SetupCardSlot(row);
  SetLoadItemData(row->item_type, entry.count, entry.level);
  // SetLoadItemData has just made the button tappable, so this must stay last.
  m_CardButton->SetInteractable(false);
}

void UICustomCard::ShowAsListed(const ItemDataBase& row) {
  GetNode().SetName(fmt::format("Card{}", row.id));
  ReleaseCard();
  SetupCardSlot(&row);
  // Without an owned entry the card keeps the locked look from ReleaseCard.
  if (const OwnedItem owned = belongings::Find(row.id)) SetLoadItemData(row.item_type, owned->count, owned->level);
}

void UICustomCard::Select() {
  m_isClick = true;
  m_SelectPanel->SetActive(true);
}

void UICustomCard::ReleaseSelect() {
  InitOnce();
  m_isClick = false;
  m_SelectPanel->SetActive(false);
}

bool UICustomCard::MarkSeen() {
  if (!m_isNewItem) return false;
  ShowNew(false);
  // m_isNewItem is true only after SetupCardSlot found an owned entry, and that entry must still
  // exist here. Its flag is cleared before the menu's red dot is worked out again.
  belongings::Find(m_ItemData->id)->newItem = false;
  Lobby().UILobbyBottom().SetUpRedDotRefrigeratorMenuBtn();
  return true;
}

void UICustomCard::ShowNew(bool isNew) {
  m_isNewItem = isNew;
  if (m_RedDot) m_RedDot->SetActive(isNew);
}

void UICustomCardFoodItem::SetupCardSlot(const ItemDataBase* row) {
  UICustomCard::SetupCardSlot(row);
  const FoodItemData* food = row ? Game().DataManager().GetFoodData(row->id) : nullptr;
  if (food) scoreText->text = fmt::format("+{}", food->score);
}

void UICustomCardFoodItem::OnClick_CustomCard() {
  // A second tap ends here, so the food list is saved only when a new mark was really cleared.
  if (!MarkSeen()) return;
  Inventory().SetUpBookRedDot();
  Game().UserManager().SaveFoodDataList();
}

}  // namespace skewer
