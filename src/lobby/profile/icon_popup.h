#pragma once

#include "lobby/frame/closable_popup.h"
#include "platform/scene/node.h"

namespace skewer {

class UIItemIconCard;
namespace ui {
class Button;
}

// Where the player picks an owned food as the profile's icon. The cards do the picking.
class UIIconPopup final : public ClosablePopup {
 public:
  UIIconPopup() : ClosablePopup("IconChangePopup", 2) {}

  void ShowPopup();
  // A card for every food that is displayed, with the current icon in view.
  void Setup();
  void OnClickCloseButton() { Close(); }
  void SetSelectIconCard(Ref<UIItemIconCard> card) { m_curSelectCard = std::move(card); }

  // The scroll view, and its content.
  Ref<Node> m_IconListTR;
  Ref<Node> m_IconListContentTR;
  Template m_UIIconCardPref;
  Ref<ui::Button> m_CloseButton;
  Ref<UIItemIconCard> m_curSelectCard;

 protected:
  void OnCreate() override;
};

}  // namespace skewer
