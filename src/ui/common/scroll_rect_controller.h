#pragma once

#include "platform/ui/scroll_view.h"

namespace skewer {

// Moves a scroll view's content by an offset.
class ScrollRectController final : public Component {
 public:
  // At once for a time of 0. A timed move glides vertically only, and is ignored while another is under way.
  void Move(Vec2 addPosition, float time);

  Ref<ui::ScrollView> m_scrollRect;

 private:
  Routine MoveContents(Vec2 offset, float time);
  void PlaceContent(Vec2 position);
};

}  // namespace skewer
