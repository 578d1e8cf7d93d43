#pragma once

#include "lobby/frame/lobby_main_popup.h"
#include "lobby/inventory/inven_left.h"
#include "lobby/inventory/inven_right.h"

namespace skewer {

// The fridge: what is equipped on the left, and all there is to own on the right. It keeps nothing but the chosen
// tab; each view is filled from the player's records when it is shown.
class UIInvenPopup final : public UILobbyMainPopUpBase {
 public:
  // Its panels prepare themselves.
  void InitMainPopUp() override {}
  void ShowMainPopUp() override;
  void HideMainPopUp() override;
  // Makes the next opening show the skills.
  void ChooseSkillTab();

  void SetUpBookRedDot();
  void SetUpRedDot() { SetUpBookRedDot(); }
  void OnClickBookPopup();
  // A hook for an upgrade started from the popup itself; the cards and the action panel start their own.
  void OnClickUpgradePopup(const ItemDataBase*) {}

  UIInvenLeft& Left() const { return *m_invenLeft; }
  UIInvenRight& Right() const { return *m_invenRight; }

  Ref<UIInvenLeft> m_invenLeft;
  Ref<UIInvenRight> m_invenRight;
  Ref<ui::Button> BookBtn;

 protected:
  void OnCreate() override;
};

// The lobby's inventory, shown or not.
UIInvenPopup& Inventory();

}  // namespace skewer
