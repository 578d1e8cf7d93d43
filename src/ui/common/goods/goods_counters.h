#pragma once

#include "data/game_types.h"
#include "platform/scene/component.h"

namespace skewer {

namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui

// The player's three currencies in the lobby's top bar.
class UIGoods final : public Component {
 public:
  // Binds the plus buttons.
  void Init();
  // Shows the amounts as they are now.
  void SetupGoods();
  // Jumps to the store's gold and bill packs.
  void OnClickPlusButton();

  // Where that currency's icons fly to.
  Node& IconOf(EGOODS_TPYE type) const;

  Ref<ui::Image> grumePointImage;
  Ref<ui::Image> goldImage;
  Ref<ui::Image> billImage;
  Ref<ui::Label> grumePointText;
  Ref<ui::Label> goldText;
  Ref<ui::Label> billText;

 private:
  Ref<ui::Button> goldPlusBtn;
  Ref<ui::Button> billPlusBtn;
};

// For any lobby screen that has changed the wallet. Outside the lobby they do nothing.
void RefreshGoodsCounters();
// Also sends a handful of that currency from the middle of the screen to its counter.
void ShowGoodsGain(EGOODS_TPYE type);

}  // namespace skewer
