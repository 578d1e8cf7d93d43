#pragma once

#include "lobby/frame/closable_popup.h"
#include "platform/scene/node.h"

namespace skewer {

namespace ui {
class Button;
}

// The collection book: every food that is displayed, with those the player owns unlocked.
class UILobbyMainPopUpBook final : public ClosablePopup {
 public:
  UILobbyMainPopUpBook() : ClosablePopup("BookMainPopUp", 2) {}

  void ShowPopUp();
  void HidePopUp() { Close(); }
  // Card i always shows row i of the food table.
  void Setup();

  Ref<ui::Button> m_CloseBtn;
  Ref<Node> m_ScrollViewContentTR;
  Template m_FoodPrefObj;

 protected:
  void OnCreate() override;
};

}  // namespace skewer
