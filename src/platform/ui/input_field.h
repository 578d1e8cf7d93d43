#pragma once

#include <string>

#include "platform/ui/button.h"

namespace skewer {
struct InputEvent;
}

namespace skewer::ui {

class Label;

// One line of typed text. `label` and `caret` hang at the left of a masked node, along which they scroll.
class InputField : public Control {
 public:
  Ref<Label> label;
  Ref<Node> caret;
  Ref<Node> placeholder;
  // In characters.
  int characterLimit = 128;
  bool password = false;

  Event<const std::string&> onValueChanged;
  // When it loses the focus, and when Enter is what took it.
  Event<const std::string&> onEndEdit;
  Event<const std::string&> onSubmit;

  std::string Text() const;
  void SetText(std::string_view text);

  void Focus();
  void Unfocus();
  bool IsFocused() const { return m_focused; }

  void OnPointerDown(const PointerEvent& event) override;

 protected:
  void OnEnable() override { Show(); }
  void OnFrame() override;
  void OnDisable() override { Unfocus(); }

 private:
  void Handle(const InputEvent& event);
  void Replace(std::size_t from, std::size_t count, std::string_view with);
  void FocusNextField();
  std::u32string Displayed() const;
  float WidthOf(std::u32string_view text) const;
  void Show();

  std::u32string m_text;
  // What an input method is still putting together; it stands at the caret.
  std::u32string m_composition;
  std::size_t m_caret = 0;
  float m_scroll = 0;
  float m_lastEdit = 0;
  std::int64_t m_focusFrame = 0;
  bool m_focused = false;
};

}  // namespace skewer::ui
