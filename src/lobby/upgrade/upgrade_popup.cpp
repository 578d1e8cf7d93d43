/*
 * Fills the upgrade popup for one owned item and carries out the purchase. The Setup overloads
 * lead to SetupInfo, which stores the item's row and owned entry and then has the helpers draw
 * from those two. A press on the button goes to upgrade::Buy, and once the outcome is known its
 * completion draws everything again from the player's data.
 */
#include "lobby/upgrade/upgrade_popup.h"

#include "base/log.h"
#include "data/tables/item_tables.h"
#include "framework/language/localize.h"
#include "lobby/cards/item_card.h"
#include "lobby/frame/lobby_panel.h"
#include "lobby/inventory/inven_popup.h"
#include "lobby/inventory/stat_gauges.h"
#include "lobby/upgrade/upgrade.h"
#include "lobby/upgrade/upgrade_cheer.h"
#include "platform/ui.h"
#include "player/belongings.h"
#include "ui/common/goods/goods_counters.h"

namespace skewer {
namespace {

// A tap this soon after an upgrade is the second half of a double tap, and must not buy another.
constexpr float kDoubleTapSeconds = 0.4f;
constexpr char kJustUpgraded[] = "JustUpgraded";

// Serves both the hint under the details and the log line of a refused purchase. The switch has no
// default, so a compiler can warn when a new verdict lacks a case.
const char* HintKey(upgrade::Verdict verdict) {
  switch (verdict) {
    case upgrade::Verdict::AtTop:
      return "ui_upgrade_at_top";
    case upgrade::Verdict::ShortOfCards:
      return "ui_upgrade_need_cards";
    case upgrade::Verdict::ShortOfGold:
      return "ui_upgrade_need_gold";
    case upgrade::Verdict::ShortOfGrumePoints:
      return "ui_upgrade_need_gems";
    case upgrade::Verdict::Allowed:
      break;
  }
  return "ui_upgrade_ready";
}

}  // namespace

void OpenUpgradePopup(const ItemDataBase* row) { LobbyPopups().UpgradePopup().Setup(row); }

void UpgradePopup::Init() {
  // Each Setup comes through here, and the buttons must be subscribed only once.
  if (std::exchange(bIsInit, true)) return;
  m_CloseBtn->onClick.Subscribe(this, &UpgradePopup::OnClickCloaseBtn);
  m_UpgradeBtn->onClick.Subscribe(this, &UpgradePopup::OnClickStickUpgradeBtn);
}

void UpgradePopup::Setup(const ItemDataBase* row) {
  Init();
  SetupInfo(row);
}

void UpgradePopup::Setup() {
  Init();
  SetupInfo();
}

void UpgradePopup::SetupInfo() {
  // Without a selected card nothing happens, and the popup is not opened.
  if (const auto card = Inventory().Right().m_SelectCard) SetupInfo(card->ItemData());
}

void UpgradePopup::SetupInfo(const ItemDataBase* row) {
  const OwnedItem owned = row ? belongings::Find(row->id) : nullptr;
  // For a null row or an item that is not owned, it leaves before touching the fields, so popup
  // and stored item stay as they were.
  if (!owned) return;
  m_itemData = row;
  m_userItemData = owned;
  Open();
  m_ItemTitleText->SetActive(row->item_type != IT_SKILL);
  m_SkillTitleText->SetActive(row->item_type == IT_SKILL);
  m_nameText->text = Localize(row->textcode_name);
  SetupStatusGauge();
  SetupDesc();
  m_UICustomCard->SetupItemData(row, *owned);
  SetupButtons();
}

void UpgradePopup::SetupStatusGauge() { m_stats->Show(*m_userItemData); }

void UpgradePopup::SetupDesc() {
  const bool isSkill = m_itemData->item_type == IT_SKILL;
  m_itemDescTR->SetActive(!isSkill);
  m_skillDescTR->SetActive(isSkill);
  (isSkill ? m_skillDescText : m_itemDescText)->text = Localize(m_itemData->textcode_explain);
}

void UpgradePopup::SetupButtons() {
  const bool isFood = m_itemData->item_type == IT_FOOD;
  m_UpgradeBtn->GetNode().SetActive(!isFood);
  m_hintText->GetNode().SetActive(!isFood);
  // Food has no upgrade here, so its button and hint stay hidden and no verdict is needed.
  if (isFood) return;

  const upgrade::Verdict verdict = upgrade::Check(*m_userItemData);
  m_UpgradeBtn->SetInteractable(verdict == upgrade::Verdict::Allowed);
  m_BtnLockImage->SetActive(verdict != upgrade::Verdict::Allowed);
  m_hintText->text = Localize(HintKey(verdict), m_userItemData->level + 1);

  // Asked for apart from the verdict, because the price is shown even when the player cannot pay
  // it. Null means there is no next level: the button then says so, without the coin.
  const LevelPerBase* price = upgrade::Price(*m_userItemData);
  m_UpgradeBtnValueText->text = price ? std::to_string(price->need_gold_amount) : Localize("ui_upgrade_max");
  m_UpgradeBtnContentTR->Child("Gold").SetActive(price != nullptr);
  m_grumePriceTR->SetActive(price && price->need_grumePoint_amount > 0);
  if (price) m_grumePriceText->text = std::to_string(price->need_grumePoint_amount);
  // The amounts fit their width to the text, so the row has to be laid out again after they
  // change.
  ui::RebuildLayout(m_UpgradeBtn->GetNode());
}

void UpgradePopup::OnClickStickUpgradeBtn() {
  if (!m_userItemData || IsRoutineRunning(kJustUpgraded)) return;
  // Runs when the upgrade has been saved or undone. Either way goods, popup and inventory are
  // drawn again; the cheer comes last and only after a save, with the level that SetupInfo has
  // just found.
  const Completion<bool> shown(this, [this](bool saved) {
    RefreshGoodsCounters();
    SetupInfo(m_itemData);
    Inventory().Right().ShowInvenList(true);
    if (saved) m_cheer->Play(m_userItemData->level);
  });
  if (const upgrade::Verdict verdict = upgrade::Buy(*m_userItemData, shown); verdict != upgrade::Verdict::Allowed) {
    return log::Info("Item {} was not upgraded: {}", m_itemData->id, HintKey(verdict));
  }
  // The routine does nothing; only its name counts, which the check at the top looks for. A
  // refused purchase returns earlier and blocks no further tap.
  After(kDoubleTapSeconds, [] {}, kJustUpgraded);
}

}  // namespace skewer
