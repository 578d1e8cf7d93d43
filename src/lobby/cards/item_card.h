#pragma once

#include "lobby/cards/custom_card.h"

namespace skewer {

class UIItemView;

// A card of the inventory's item list. The first tap selects it, and the second opens its upgrade.
class UICustomCardItem final : public UICustomCard {
 public:
  void SetupCardSlot(const ItemDataBase* row) override;
  void OnClick_CustomCard() override;

  void SetItemView(UIItemView& view);
  bool IsClick() const { return m_isClick; }

 private:
  Ref<UIItemView> m_UIItemView;
};

}  // namespace skewer
