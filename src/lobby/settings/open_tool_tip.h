#pragma once

#include <string>

#include "base/math.h"
#include "platform/scene/component.h"

namespace skewer {

namespace ui {
class Label;
}

// A bubble of text at a point of the screen. A tap anywhere closes it.
class OpenToolTip final : public Component {
 public:
  // The bubble opens towards the middle of the screen: above a point in its lower half, and below any other.
  void ShowToolTip(Vec2 position, std::string text);
  // The bubble opens beside the point.
  void ShowToolTipMiddle(Vec2 position, std::string text);
  void OnClickCloseBtn();

  Ref<Node> m_UIToolTipTR;
  Ref<Node> m_UIToolTipTop;
  Ref<Node> m_UIToolTipMiddle;
  Ref<Node> m_UIToolTipBottom;
  Ref<ui::Label> m_UITopText;
  Ref<ui::Label> m_UIMiddleText;
  Ref<ui::Label> m_UIBottomText;

 protected:
  void OnStart() override;
  void OnDisable() override { ShowOnly(nullptr); }

 private:
  void Open(Vec2 position, const Node& bubble);
  void ShowOnly(const Node* bubble);
};

}  // namespace skewer
