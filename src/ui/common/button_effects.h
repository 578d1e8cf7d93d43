#pragma once

#include "base/curve.h"
#include "platform/ui/pointer.h"

namespace skewer {

// Makes the button or toggle on its node bounce when it is used, in a pause too. A button also clicks.
class UIButton final : public Component {
 public:
  void OnClickButton();
  void OnClickToggle(bool isOn);
  void StartButtonAnim();

  // Empty for no animation.
  Curve m_aniCurve{{0, 0.92f}, {0.45f, 1.05f}, {1, 1}};
  float m_aniTimeLength = 0.18f;
  // What is scaled; its own node unless it is set.
  Ref<Node> m_contentsTR;

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  Routine Animate();

  Vec2 m_defaultScale{1};
};

// Shrinks the button or toggle on its node while it is held down.
class UIButtonScale final : public ui::PointerTarget {
 public:
  void OnPointerDown(const ui::PointerEvent&) override;
  void OnPointerUp(const ui::PointerEvent&) override { Release(); }

  // Of the scale it has at rest.
  Vec2 m_buttonScale{0.9f};

 protected:
  void OnCreate() override;
  void OnDisable() override { Release(); }

 private:
  void Release();

  Vec2 m_defaultScale{1};
  bool bIsPress = false;
};

}  // namespace skewer
