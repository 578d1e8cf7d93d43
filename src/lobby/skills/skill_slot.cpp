/*
 * Shows one equipped skill and handles the two kinds of tap on its slot. A tap on the slot itself
 * makes its skill the list's current one; a tap on the overlay changes the equipment, saves it and
 * then refreshes both the list and the slots. Setup() must have stored slotIdx before that, as it
 * decides which slot is written.
 */
#include "lobby/skills/skill_slot.h"

#include "data/data_manager.h"
#include "framework/game_manager.h"
#include "framework/language/localize.h"
#include "lobby/inventory/inven_popup.h"
#include "lobby/skills/skill_view.h"
#include "platform/ui.h"
#include "player/belongings.h"
#include "player/user_manager.h"
#include "ui/common/punch.h"

namespace skewer {
namespace {

UISkillView& SkillList() { return *Inventory().Right().m_UiSkillView; }

}  // namespace

void UICustomSlotSkill::InitCard() {
  UICustomSlot::InitCard();
  m_Button->onClick.Subscribe(this, &UICustomSlotSkill::OnClickSkillSlotButton);
  m_SelectSlotButton->onClick.Subscribe(this, &UICustomSlotSkill::OnClickSelectSlotButton);
}

void UICustomSlotSkill::SetupCardSlot(const ItemDataBase* row) {
  m_SkillData = row ? Game().DataManager().GetSkillData(row->id) : nullptr;
  UICustomSlot::SetupCardSlot(m_SkillData);
  m_ContentTR->SetActive(m_SkillData != nullptr);
  if (m_SkillData) m_descText->text = Localize(m_SkillData->textcode_explain);
}

void UICustomSlotSkill::Setup(const ItemDataBase* row, int idx) {
  SetupCardSlot(row);
  slotIdx = idx;
}

void UICustomSlotSkill::ShowSelectSlotImage(bool show) { m_SelectSlotButton->GetNode().SetActive(show); }

void UICustomSlotSkill::OnFrame() {
  if (!m_SelectSlotButton->IsRunning()) return;
  // Without the first test an empty slot and an empty selection would both be null, compare equal
  // and offer to take off nothing.
  const bool takesOff = m_SkillData && m_SkillData == SkillList().CurSelectSkillItemData();
  m_selectText->text = Localize(takesOff ? "ui_skill_slot_take_off" : "ui_skill_slot_put_here");
}

void UICustomSlotSkill::OnClickSkillSlotButton() {
  SkillList().SetCurSelectSkillItemData(m_SkillData);
  Inventory().Right().OnClickSkillBtn();
}

void UICustomSlotSkill::OnClickSelectSlotButton() {
  UIInvenLeft& slots = Inventory().Left();
  // The overlays go first, so they close even when the tap changes nothing.
  slots.HideShowAllSkillSlot(false);
  const SkillItemData* current = SkillList().CurSelectSkillItemData();
  if (!current && !m_SkillData) return;

  UserManager& player = Game().UserManager();
  // With skill A current, a slot holding A gets null and is emptied, while a slot holding B, or
  // none, gets the owned A.
  player.m_UserInfoData.EquipSkill(slotIdx,
                                   current && current != m_SkillData ? belongings::Find(current->id) : nullptr);
  player.SaveUserInfo();
  SkillList().Setup();
  slots.SetEqupSkill();
  Punch::Play(*m_ContentTR);
}

}  // namespace skewer
