#pragma once

#include <map>
#include <vector>

#include "platform/scene/component.h"

namespace skewer {

namespace ui {
class Image;
class Label;
}  // namespace ui

// The foods that the player caught most often, which pop onto a skewer one after another.
class CaughtFoods final : public Component {
 public:
  struct Slot {
    Ref<ui::Image> icon;
    Ref<ui::Label> count;
  };

  // How often each food was caught, by its id.
  void Show(const std::map<int, int>& catches);

  // Built hidden.
  std::vector<Slot> m_slots;
  Ref<ui::Image> m_stick;
  Ref<Node> m_emptyNote;
};

}  // namespace skewer
