#pragma once

#include <vector>

#include "data/game_types.h"
#include "platform/scene/component.h"

namespace skewer {

struct ItemDataBase;
class UICustomCardItem;
class UICustomCardSkill;
class UIItemView;
class UISkillView;
namespace ui {
class Button;
class Toggle;
}  // namespace ui

// One tab of the inventory.
class UIInvenMenuToggle final : public Component {
 public:
  // A hook for a tab that restyles itself; this one's toggle swaps its two looks.
  void OnClickToggle(bool /*isOn*/) {}

  // The toggle on its own node unless it is set.
  Ref<ui::Toggle> m_toggle;
  Ref<Node> m_LedDot;

 protected:
  void OnCreate() override;
};

// The inventory's right panel: the tabs, over either the item list or the skill list.
class UIInvenRight final : public Component {
 public:
  // The tabs before it have the index of their EITEM_TYPE.
  static constexpr int kSkillTab = 3;

  void OnClickMenuToggle(bool isOn, int idx, bool bUpgrade);
  // Fills the current tab and all red dots afresh.
  void ShowInvenList(bool bUpgrade);
  // Empty for an index without a tab.
  Ref<UIInvenMenuToggle> GetMenuToggle(int idx);

  void SetUpRedDots();
  void SetUpStickRedDot() { SetUpRedDot(IT_STICK); }
  void SetUpAccRedDot() { SetUpRedDot(IT_ACC); }
  void SetUpGasRedDot() { SetUpRedDot(IT_GAS); }
  void SetUpSkillRedDot() { SetUpRedDot(IT_SKILL); }

  // Takes the selection from the card that had it.
  void OnClickSelectCard(UICustomCardItem* card);
  void ResetSelectCard() { m_SelectCard = nullptr; }
  void OnClickSkillBtn();

  // For a panel that is steered by a strip of buttons in place of tabs, which the lobby's is not.
  void OnClickItemBtn();
  void OnClickSelectSkillCard(UICustomCardSkill* card);
  void SetupSubMenus();
  void OnClickButtonRect(Node& rect);
  Ref<Node> m_SubMenuTR;
  std::vector<Ref<ui::Button>> m_SubMenuBtn;
  Ref<UICustomCardSkill> m_SelectSkillCard;
  Ref<UICustomCardItem> m_SelectCardItem;
  const ItemDataBase* m_UICardItemData = nullptr;

  Ref<UIItemView> m_UiItemView;
  Ref<UISkillView> m_UiSkillView;
  EITEM_TYPE m_CurSelectItemType = IT_STICK;
  Ref<UICustomCardItem> m_SelectCard;

 protected:
  void OnCreate() override { InitInvenUI(); }

 private:
  void InitInvenUI();
  void SetUpRedDot(EITEM_TYPE kind);
  void ShowList(bool skills);

  std::vector<Ref<UIInvenMenuToggle>> m_MenuToggles;
};

}  // namespace skewer
