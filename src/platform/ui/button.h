#pragma once

#include <vector>

#include "platform/ui/pointer.h"

namespace skewer {
struct Sprite;
}

namespace skewer::ui {

class Image;

// What buttons, toggles and input fields share. One that is not interactable still blocks the pointer.
class Control : public PointerTarget {
 public:
  // While the control is not interactable, `face` shows `disabledSprite`.
  Ref<Image> face;
  const Sprite* disabledSprite = nullptr;

  void SetInteractable(bool interactable);
  bool IsInteractable() const { return m_interactable; }
  bool IsTappable() const override { return m_interactable; }

 private:
  bool m_interactable = true;
};

class Button : public Control {
 public:
  Event<> onClick;

  void OnPointerClick(const PointerEvent&) override;
};

class ToggleGroup;

class Toggle : public Control {
 public:
  Event<bool> onValueChanged;
  // Active while it is on, and while it is off.
  Ref<Node> onGraphic;
  Ref<Node> offGraphic;

  bool IsOn() const { return m_on; }
  // Raises the event if that changes it; in a group, after the others have been switched off.
  void SetOn(bool on) { Change(on, true); }
  void SetOnSilently(bool on) { Change(on, false); }
  void SetGroup(ToggleGroup& group);

  void OnPointerClick(const PointerEvent&) override;

 protected:
  void OnCreate() override { ShowState(); }

 private:
  void Change(bool on, bool notify);
  void ShowState();

  Ref<ToggleGroup> m_group;
  bool m_on = false;
};

// At most one of its toggles is on.
class ToggleGroup : public Component {
 public:
  // Whether a click on the toggle that is on switches it off. Otherwise the click raises its event again.
  bool allowSwitchOff = false;

  // In the order they joined.
  const std::vector<Ref<Toggle>>& Toggles() const { return m_toggles; }

 private:
  friend class Toggle;

  std::vector<Ref<Toggle>> m_toggles;
};

}  // namespace skewer::ui
