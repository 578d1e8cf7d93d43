#pragma once

#include <memory>
#include <string>

#include "platform/font.h"
#include "platform/graphics/renderer.h"

namespace skewer::ui {

struct TextLayout;

enum class Align { Start, Centre, End };

struct TextStyle {
  float size = 24;
  Color color = Color::White();
  float outline = 0;
  Color outlineColor = Color::Black();
  // A copy of the letters, outline and all, this far below them.
  float shadow = 0;
  Color shadowColor = Color::Black();
  // Start is left and top.
  Align align = Align::Centre;
  Align verticalAlign = Align::Centre;
  bool wrap = true;
  bool shrink = true;
  // Reads <size=40>...</size> and <color=#RRGGBB>...</color>. Turn it off for what a player typed.
  bool markup = true;
  Font font = Font::Rounded;

  constexpr TextStyle Sized(float newSize) const {
    TextStyle style = *this;
    style.outline *= newSize / size;
    style.shadow *= newSize / size;
    style.size = newSize;
    return style;
  }
  constexpr TextStyle Colored(Color newColor) const { return With(&TextStyle::color, newColor); }
  constexpr TextStyle Left() const { return With(&TextStyle::align, Align::Start); }
  constexpr TextStyle Right() const { return With(&TextStyle::align, Align::End); }
  constexpr TextStyle Top() const { return With(&TextStyle::verticalAlign, Align::Start); }
  constexpr TextStyle OneLine() const { return With(&TextStyle::wrap, false); }
  constexpr TextStyle Verbatim() const { return With(&TextStyle::markup, false); }

  bool operator==(const TextStyle&) const = default;

 private:
  template <typename T>
  constexpr TextStyle With(T TextStyle::* field, T value) const {
    TextStyle style = *this;
    style.*field = value;
    return style;
  }
};

// Text in its node's rectangle, wrapped and shrunk to fit. A side of the rectangle that is 0 sets no limit.
class Label : public Renderer {
 public:
  std::string text;
  TextStyle style;

  // The text as the player reads it, without its markup.
  std::string ShownText() const;
  // What it takes at its full size when wrapped to that width, or not wrapped for 0.
  Vec2 PreferredSize(float width = 0) const;
  // 1, or less when it had to shrink.
  float FittedScale() const;
  // It does not fit even at its smallest.
  bool Overflows() const;

  void Draw(DrawList& list) const override;

 private:
  const TextLayout& Layout() const;

  mutable std::shared_ptr<const TextLayout> m_layout;
};

}  // namespace skewer::ui
