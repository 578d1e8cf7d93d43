#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace skewer {

namespace ui {
class Button;
class Image;
class Toggle;
}  // namespace ui

// A strip of overlapping tabs, each a toggle with a child "Label". The one that is on is drawn over the others.
class UIMenuToggleGroup final : public Component {
 public:
  void OnClickToggle(bool isOn, int toggleIdx);

  int m_curToggleIdx = 0;

 protected:
  void OnCreate() override;

 private:
  // In the order they were built, which is also where each goes back to among its siblings.
  std::vector<Ref<ui::Toggle>> m_toggles;
};

// A button whose child "NewItem" marks news until it is clicked.
class MenuButton final : public Component {
 public:
  void InitMenuButton();
  void OnClickButton();
  void ActiveNewItem();
  ui::Button& DestBtn() const { return *m_DestBtn; }

 private:
  Ref<ui::Button> m_DestBtn;
  Ref<ui::Image> m_NewItem;
};

}  // namespace skewer
