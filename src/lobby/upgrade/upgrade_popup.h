#pragma once

#include <memory>

#include "lobby/frame/closable_popup.h"

namespace skewer {

struct ItemDataBase;
struct UserItemData;
class StatGauges;
class UICustomCard;
class UpgradeCheer;
namespace ui {
class Button;
class Label;
}  // namespace ui

// An owned item's card, strengths and description, and the button that raises its level. A food is only shown.
class UpgradePopup final : public ClosablePopup {
 public:
  UpgradePopup() : ClosablePopup("UpgradPopup", 2) {}

  void Init();
  // An item that the player does not own is not shown.
  void Setup(const ItemDataBase* row);
  void SetupInfo(const ItemDataBase* row);
  // The same for the card that is selected in the inventory.
  void Setup();
  void SetupInfo();

  void SetupStatusGauge();
  void SetupDesc();
  void SetupButtons();
  // A hook for a rating shown beside the card, which bears its own.
  void SetupRating() {}

  // For every kind of item.
  void OnClickStickUpgradeBtn();
  void OnClickCloaseBtn() { Close(); }

  Ref<Node> m_ItemTitleText;
  Ref<Node> m_SkillTitleText;
  Ref<UICustomCard> m_UICustomCard;
  Ref<ui::Label> m_nameText;
  Ref<Node> m_itemDescTR;
  Ref<ui::Label> m_itemDescText;
  Ref<Node> m_skillDescTR;
  Ref<ui::Label> m_skillDescText;
  Ref<StatGauges> m_stats;
  Ref<ui::Button> m_UpgradeBtn;
  Ref<Node> m_UpgradeBtnContentTR;
  Ref<ui::Label> m_UpgradeBtnValueText;
  // The part of the price in grume points, which only the higher levels have.
  Ref<Node> m_grumePriceTR;
  Ref<ui::Label> m_grumePriceText;
  Ref<Node> m_BtnLockImage;
  // Says why the button is locked.
  Ref<ui::Label> m_hintText;
  Ref<UpgradeCheer> m_cheer;
  Ref<ui::Button> m_CloseBtn;

 protected:
  void OnStart() override { Init(); }

 private:
  const ItemDataBase* m_itemData = nullptr;
  std::shared_ptr<UserItemData> m_userItemData;
  bool bIsInit = false;
};

// Opens the lobby's upgrade popup on that item.
void OpenUpgradePopup(const ItemDataBase* row);

}  // namespace skewer
