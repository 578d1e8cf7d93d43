/*
 * Keeps the skill list's cards, its selected card and its current skill. Setup() adopts the
 * existing cards once, makes more if the data has more skills, and fills them; a card whose skill
 * is current then calls back into OnClickButtonRect() to select itself. Changes to the remembered
 * slot go through one function that equips, saves and refreshes the inventory.
 */
#include "lobby/skills/skill_view.h"

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "lobby/inventory/inven_popup.h"
#include "lobby/skills/skill_card.h"
#include "player/belongings.h"
#include "player/user_manager.h"

namespace skewer {
namespace {

OwnedItem SkillInRememberedSlot() {
  return Game().UserManager().m_UserInfoData.EquippedSkill(Inventory().Left().GetSlotNum());
}

}  // namespace

void UISkillView::Init() {
  // std::exchange() returns the old flag, so only the first call adopts; a second pass would put
  // the same cards into the list twice.
  if (std::exchange(m_bInitalized, true)) return;
  for (Node* card : m_ContentTR->Children()) Adopt(*card);
}

void UISkillView::Adopt(Node& card) { m_SkillCardBtn.emplace_back(card.Get<UICustomCardSkill>())->SetSkillView(*this); }

void UISkillView::CreateSlot(int request) {
  Init();
  for (Node* card : MakeCards(request)) Adopt(*card);
}

void UISkillView::Setup() {
  Init();
  HideActionPanel();
  SetupSkillList();
}

void UISkillView::SetupSkillList() {
  const auto rows = Game().DataManager().GetItemDatas(IT_SKILL);
  // Cards are reused and not removed: with 8 cards and 10 rows 2 are made, and with 6 rows later
  // the last 4 are hidden.
  if (m_SkillCardBtn.size() < rows.size()) CreateSlot(static_cast<int>(rows.size() - m_SkillCardBtn.size()));
  // The grid must have its final shape before the current skill's card scrolls itself into view.
  for (std::size_t i = 0; i < m_SkillCardBtn.size(); ++i) m_SkillCardBtn[i]->GetNode().SetActive(i < rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) m_SkillCardBtn[i]->ShowAsListed(*rows[i]);
}

void UISkillView::OnClickButtonRect(Node& rect) {
  // The old card is released before the new one is selected, so tapping the selected card again
  // leaves it selected.
  if (m_selectCardSkill) m_selectCardSkill->ReleaseSelect();
  m_selectCardSkill = rect.Get<UICustomCardSkill>();
  m_selectCardSkill->Select();
  m_curSelectSkillItemData = m_selectCardSkill->SkillData();
  PointAt(rect);
}

void UISkillView::EquipSelectItem() { Inventory().Left().HideShowAllSkillSlot(true); }

bool UISkillView::CheckTakeOffSkill() const {
  const OwnedItem held = SkillInRememberedSlot();
  return held && m_curSelectSkillItemData && held->id == m_curSelectSkillItemData->id;
}

bool UISkillView::CheckSwitchSkill() const {
  return SkillInRememberedSlot() && m_curSelectSkillItemData && !CheckTakeOffSkill();
}

void UISkillView::TakeOffSkillItem() {
  if (CheckTakeOffSkill()) FillRememberedSlot(nullptr);
}

void UISkillView::SwitchSkill() {
  if (CheckSwitchSkill()) FillRememberedSlot(m_curSelectSkillItemData);
}

void UISkillView::FillRememberedSlot(const SkillItemData* skill) {
  UserManager& player = Game().UserManager();
  player.m_UserInfoData.EquipSkill(Inventory().Left().GetSlotNum(), skill ? belongings::Find(skill->id) : nullptr);
  player.SaveUserInfo();
  Inventory().Right().OnClickSkillBtn();
}

}  // namespace skewer
