/*
 * Edits one line of text from the frame's input events and keeps its label, caret and scroll in
 * step. While the field has the focus, OnFrame passes each event to Handle, which moves the caret
 * or changes the text. Every change of the text goes through Replace, which filters and limits it,
 * calls Show and then reports the change. The unfinished composition is kept apart from the text
 * and joined to it only for display, until it is committed.
 */
#include "platform/ui/input_field.h"

#include "base/text.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/ui/label.h"
#include "platform/ui/text_layout.h"

namespace skewer::ui {

std::string InputField::Text() const { return EncodeUtf8(m_text); }

// Obeys the same filter and limit as typing, leaves the caret at the end and raises onValueChanged
// if the text differs.
void InputField::SetText(std::string_view text) { Replace(0, m_text.size(), text); }

void InputField::Focus() {
  if (m_focused || !IsInteractable()) return;
  // The others let go first, because Unfocus withdraws the host's text input; done later, it would
  // cancel the request made below.
  for (const Ref<InputField>& other : Scenes::FindAll<InputField>()) other->Unfocus();
  m_focused = true;
  m_focusFrame = Time::FrameCount();
  m_caret = m_text.size();
  Engine::Current().GetHost().SetTextInput(GetNode().WorldRect());
  Show();
}

void InputField::Unfocus() {
  // The flag is cleared before any event is raised, so a handler that calls Unfocus again stops
  // here and onEndEdit comes once.
  if (!std::exchange(m_focused, false)) return;
  Engine::Current().GetHost().SetTextInput(std::nullopt);
  // A Korean syllable stays in composition until the next key, and the player expects to keep it.
  Replace(m_caret, 0, EncodeUtf8(std::exchange(m_composition, {})));
  onEndEdit.Raise(Text());
}

void InputField::OnPointerDown(const PointerEvent& event) {
  Focus();
  if (!m_focused || !m_composition.empty()) return;
  // The label itself moves when the text scrolls, so a position in its space needs no correction
  // for the scroll.
  const float x = (label->GetNode().WorldTransform().Inverse() * event.position).x;
  const std::u32string shown = Displayed();
  // The caret goes to the nearer side of a character. With characters 10 wide the middles are 5,
  // 15 and so on, and a press at 14 puts it after the first.
  const auto middleOf = [&](std::size_t i) {
    return (WidthOf(shown.substr(0, i)) + WidthOf(shown.substr(0, i + 1))) / 2;
  };
  for (m_caret = 0; m_caret < shown.size() && middleOf(m_caret) < x;) ++m_caret;
  Show();
}

void InputField::OnFrame() {
  // The Tab that brought the focus here is still among this frame's events.
  if (!m_focused || m_focusFrame == Time::FrameCount()) return;
  for (const InputEvent& event : Input::Events()) {
    // Asked again for each event, since an earlier one may have taken the focus away.
    if (m_focused) Handle(event);
  }
  // Counted from the last Show, so the caret is solid right after a key and then hidden for the
  // last 0.4 of each second.
  caret->SetOpacity(std::fmod(Time::RealNow() - m_lastEdit, 1.0f) < 0.6f ? 1 : 0);
}

void InputField::Handle(const InputEvent& event) {
  using Kind = InputEvent::Kind;
  if (event.kind == Kind::PointerDown && HitTest(event.position) != &GetNode()) Unfocus();
  if (event.kind == Kind::Composition || event.kind == Kind::Text) {
    m_composition = event.kind == Kind::Composition ? DecodeUtf8(event.text) : U"";
    // For a composition this changes no text and only redraws. Committed text arrives after the
    // composition was cleared, so it is not shown twice.
    Replace(m_caret, 0, event.kind == Kind::Text ? event.text : "");
  }
  // During a composition the keys belong to the input method; Backspace must not also remove a
  // finished character.
  if (event.kind != Kind::KeyDown || !m_composition.empty()) return;

  switch (event.key) {
    case Key::Backspace:
      if (m_caret > 0) Replace(m_caret - 1, 1, "");
      break;
    case Key::Delete:
      Replace(m_caret, 1, "");
      break;
    case Key::Paste:
      Replace(m_caret, 0, Engine::Current().GetHost().ClipboardText());
      break;
    case Key::Left:
      if (m_caret > 0) --m_caret;
      break;
    case Key::Right:
      m_caret = std::min(m_caret + 1, m_text.size());
      break;
    case Key::Home:
      m_caret = 0;
      break;
    case Key::End:
      m_caret = m_text.size();
      break;
    case Key::Tab:
      FocusNextField();
      break;
    case Key::Enter:
      // Ending the edit first makes onEndEdit come before onSubmit.
      Unfocus();
      onSubmit.Raise(Text());
      break;
    default:
      break;
  }
  Show();
}

// Needs `from` to be within the text or at its end. The old characters go before the limit is
// applied, so they make room for new ones: with a limit of 128, 126 characters left and 5 typed, 2
// are kept. Control characters are dropped, which keeps a pasted text on one line.
void InputField::Replace(std::size_t from, std::size_t count, std::string_view with) {
  const std::u32string before = m_text;
  std::u32string typed = DecodeUtf8(with);
  std::erase_if(typed, [](char32_t c) { return c < ' ' || c == 0x7F; });
  m_text.erase(from, count);
  typed.resize(std::min<std::size_t>(typed.size(), std::max<std::ptrdiff_t>(characterLimit - std::ssize(m_text), 0)));
  m_text.insert(from, typed);
  m_caret = from + typed.size();
  Show();
  if (m_text != before) onValueChanged.Raise(Text());
}

void InputField::FocusNextField() {
  auto fields = Scenes::FindAll<InputField>();
  // Drops fields that are covered or out of reach. This one stays regardless, since the search
  // below starts from it; if it is alone, Focus does nothing.
  std::erase_if(fields, [&](const Ref<InputField>& field) {
    return field != this && HitTest(field->GetNode().WorldRect().Centre()) != &field->GetNode();
  });
  const auto index = std::ranges::find(fields, Ref(*this)) - fields.begin();
  fields[(index + 1) % fields.size()]->Focus();
}

std::u32string InputField::Displayed() const {
  const std::u32string shown = std::u32string(m_text).insert(m_caret, m_composition);
  // One dot for each character, so that the caret's index fits the masked text too.
  return password ? std::u32string(shown.size(), U'•') : shown;
}

float InputField::WidthOf(std::u32string_view text) const {
  return LayOutText(EncodeUtf8(text), label->style, Vec2(0)).size.x;
}

void InputField::Show() {
  const std::u32string shown = Displayed();
  label->style = label->style.Left().OneLine().Verbatim();
  label->text = EncodeUtf8(shown);
  if (placeholder) placeholder->SetActive(shown.empty());
  caret->SetActive(m_focused);
  m_lastEdit = Time::RealNow();

  const float room = label->GetNode().Parent()->Size().x - caret->Size().x;
  const float caretX = m_focused ? WidthOf(shown.substr(0, m_caret + m_composition.size())) : 0;
  // Moves only as far as needed to keep the caret in view. With room for 200, a text 260 wide and
  // the caret at its end, the scroll is 60; a caret moved back to 30 brings it to 30. The last
  // term closes the gap when the text gets shorter. Without the focus caretX is 0, which shows the
  // start.
  m_scroll = std::max(0.0f, std::min({std::max(m_scroll, caretX - room), caretX, WidthOf(shown) - room}));
  label->GetNode().SetPosition({-m_scroll, 0});
  caret->SetPosition({caretX - m_scroll, 0});
}

}  // namespace skewer::ui
