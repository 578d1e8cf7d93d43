#pragma once

#include "data/game_types.h"
#include "platform/scene/component.h"

namespace skewer {

namespace ui {
class Button;
}

// The two buttons that float over the selected card.
class UIItemActionButtonPanel final : public Component {
 public:
  void InitPanel();
  void OnClickEquipBtn();
  void OnClickUpGrade();
  // What is equipped already is offered no equipping.
  void OfferEquip(bool offered);

  Ref<ui::Button> m_EquipBtn;
  Ref<ui::Button> m_UpGradeBtn;
  // IT_SKILL over the skill list, and any other kind over the item list.
  EITEM_TYPE m_ItemType = IT_STICK;

 protected:
  void OnStart() override { InitPanel(); }
};

}  // namespace skewer
