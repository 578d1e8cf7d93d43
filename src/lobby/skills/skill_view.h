#pragma once

#include "lobby/inventory/card_list.h"

namespace skewer {

struct SkillItemData;
class UICustomCardSkill;

// The inventory's list of skills. Unlike the item list it keeps its selection when it is filled again.
class UISkillView final : public CardList {
 public:
  // Takes over the cards that the content holds already.
  void Init();
  void Setup();
  void SetupSkillList();
  void CreateSlot(int request);

  // Selects that card, and makes its skill the current one.
  void OnClickButtonRect(Node& rect);
  // Asks the player which slot the current skill is to go into.
  void EquipSelectItem();

  const SkillItemData* CurSelectSkillItemData() const { return m_curSelectSkillItemData; }
  void SetCurSelectSkillItemData(const SkillItemData* skill) { m_curSelectSkillItemData = skill; }

  // These act on the slot that the left panel remembers. It remembers none, so the checks are false and the actions
  // return at once.
  bool CheckTakeOffSkill() const;
  bool CheckSwitchSkill() const;
  void TakeOffSkillItem();
  void SwitchSkill();

 protected:
  void OnCreate() override { Init(); }

 private:
  void Adopt(Node& card);
  void FillRememberedSlot(const SkillItemData* skill);

  std::vector<Ref<UICustomCardSkill>> m_SkillCardBtn;
  Ref<UICustomCardSkill> m_selectCardSkill;
  const SkillItemData* m_curSelectSkillItemData = nullptr;
  bool m_bInitalized = false;
};

}  // namespace skewer
