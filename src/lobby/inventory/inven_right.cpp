/*
 * Turns a chosen tab into a filled right panel and a matching left one. Taps on tabs and
 * ShowInvenList both end in OnClickMenuToggle, which records the kind, updates the left panel and
 * shows one of the two lists; the skill tab branches off to OnClickSkillBtn. The red dots are set
 * apart from this, from what the player has not seen yet.
 */
#include "lobby/inventory/inven_right.h"

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "framework/sound/sound_manager.h"
#include "lobby/cards/item_card.h"
#include "lobby/inventory/inven_popup.h"
#include "lobby/inventory/item_view.h"
#include "lobby/skills/skill_card.h"
#include "lobby/skills/skill_view.h"
#include "platform/ui.h"
#include "player/belongings.h"
#include "player/user_manager.h"

namespace skewer {
namespace {

constexpr Color kChosenSubMenu = Color::Hex(0xFFDE00);
constexpr Color kOtherSubMenu = Color::Hex(0x756557);

// An item kind is its own tab index; IT_SKILL has to be mapped to 3.
int TabOf(EITEM_TYPE kind) { return kind == IT_SKILL ? UIInvenRight::kSkillTab : kind; }

}  // namespace

void UIInvenMenuToggle::OnCreate() {
  if (!m_toggle) m_toggle = GetNode().Get<ui::Toggle>();
  m_toggle->onValueChanged.Subscribe(this, &UIInvenMenuToggle::OnClickToggle);
  m_LedDot = GetNode().FindChild("LedDot");
  // Hidden until SetUpRedDot decides. A tab may have no dot.
  if (m_LedDot) m_LedDot->SetActive(false);
}

void UIInvenRight::InitInvenUI() {
  // Runs once, or each tab would be subscribed again.
  if (!m_MenuToggles.empty()) return;
  // The order found here becomes the tab index for good, whatever place a tab takes among its
  // siblings later.
  m_MenuToggles = GetNode().Child("MainMenu").FindAllBelow<UIInvenMenuToggle>(Search::All);
  for (int i = 0; i < std::ssize(m_MenuToggles); ++i) {
    m_MenuToggles[i]->GetNode().Get<ui::Toggle>().onValueChanged.Subscribe(
        this, [this, i](bool isOn) { OnClickMenuToggle(isOn, i, false); });
  }
  if (!m_MenuToggles.empty()) m_MenuToggles.front()->GetNode().MoveToFront();
}

Ref<UIInvenMenuToggle> UIInvenRight::GetMenuToggle(int idx) {
  InitInvenUI();
  // Searches first if need be, so a tab can be asked for before OnCreate has run.
  return idx >= 0 && idx < std::ssize(m_MenuToggles) ? m_MenuToggles[idx] : nullptr;
}

void UIInvenRight::OnClickMenuToggle(bool isOn, int idx, bool bUpgrade) {
  Node& tab = GetMenuToggle(idx)->GetNode();
  // The tab that loses the choice was moved to the front, so it goes back to its own place: tab 1
  // to sibling 1.
  if (!isOn) return tab.SetSiblingIndex(idx);
  tab.MoveToFront();
  PlayClick();
  // Has to come before the cast below, which holds only for the tabs 0 to 2.
  if (idx >= kSkillTab) return OnClickSkillBtn();

  m_CurSelectItemType = static_cast<EITEM_TYPE>(idx);
  const OwnedItem equipped = *Game().UserManager().m_UserInfoData.Equipment(m_CurSelectItemType);
  if (const ItemDataBase* row = Game().DataManager().GetItemData(equipped->id)) Inventory().Left().SetEquipItem(*row);
  ShowList(false);
  m_UiItemView->SubBtnPopup(idx, bUpgrade);
}

void UIInvenRight::ShowInvenList(bool bUpgrade) {
  // Calls the handler directly, so that the list is refilled even when the tab has not changed. It
  // plays the click as well.
  OnClickMenuToggle(true, TabOf(m_CurSelectItemType), bUpgrade);
  SetUpRedDots();
}

void UIInvenRight::ShowList(bool skills) {
  m_UiItemView->GetNode().SetActive(!skills);
  m_UiSkillView->GetNode().SetActive(skills);
  // The strip of item kinds means nothing over the skills, and a layout may lack it.
  if (m_SubMenuTR) m_SubMenuTR->SetActive(!skills);
}

void UIInvenRight::SetUpRedDots() {
  SetUpStickRedDot();
  SetUpAccRedDot();
  SetUpGasRedDot();
  SetUpSkillRedDot();
}

void UIInvenRight::SetUpRedDot(EITEM_TYPE kind) {
  const auto tab = GetMenuToggle(TabOf(kind));
  if (tab && tab->m_LedDot) tab->m_LedDot->SetActive(belongings::HasUnseen(kind));
}

void UIInvenRight::OnClickSelectCard(UICustomCardItem* card) {
  // A second tap on the selected card must not release it.
  if (!card || m_SelectCard == card) return;
  if (m_SelectCard) m_SelectCard->ReleaseSelect();
  m_SelectCard = card;
}

void UIInvenRight::OnClickSkillBtn() {
  m_CurSelectItemType = IT_SKILL;
  ShowList(true);
  m_UiSkillView->Setup();
  Inventory().Left().SetEqupSkill();
}

void UIInvenRight::OnClickItemBtn() {
  ShowList(false);
  Inventory().Left().ShowEquipItem();
  if (m_CurSelectItemType == IT_SKILL) m_CurSelectItemType = m_UiItemView->m_CurSelectMenuType;
}

void UIInvenRight::OnClickSelectSkillCard(UICustomCardSkill* card) {
  if (!card) return;
  m_UiSkillView->SetupSkillList();
  m_SelectSkillCard = card;
}

void UIInvenRight::SetupSubMenus() {
  for (int i = 0; i < std::ssize(m_SubMenuBtn); ++i) {
    auto& label = m_SubMenuBtn[i]->GetNode().Child("Text").Get<ui::Label>();
    // Button i stands for the kind with the value i.
    label.style.color = i == m_CurSelectItemType ? kChosenSubMenu : kOtherSubMenu;
  }
}

void UIInvenRight::OnClickButtonRect(Node& rect) {
  m_SelectCardItem = rect.Get<UICustomCardItem>();
  m_UICardItemData = m_SelectCardItem->ItemData();
  m_UiItemView->PointAt(rect);
}

}  // namespace skewer
