#include "platform/ui/label.h"

#include "base/text.h"
#include "platform/graphics/draw_list.h"
#include "platform/scene/node.h"
#include "platform/ui/glyph_atlas.h"
#include "platform/ui/text_layout.h"

namespace skewer::ui {
namespace {

// An enlarged label gets larger glyphs; in coarse steps, so that a bouncing one does not need new ones every frame.
float Magnification(float scale) { return std::clamp(std::round(scale * 3) / 3, 1.0f, 2.0f); }

}  // namespace

std::string Label::ShownText() const {
  std::u32string shown;
  for (const Letter& letter : ReadLetters(text, style)) shown += letter.character;
  return EncodeUtf8(shown);
}

Vec2 Label::PreferredSize(float width) const {
  TextStyle natural = style;
  natural.shrink = false;
  return LayOutText(text, natural, {width, 0}).size;
}

float Label::FittedScale() const { return Layout().scale; }

bool Label::Overflows() const { return Layout().overflows; }

const TextLayout& Label::Layout() const {
  // Colours fade often and move nothing.
  TextStyle shape = style;
  shape.color = shape.outlineColor = shape.shadowColor = {};
  const Vec2 room = GetNode().Size();
  if (!m_layout || m_layout->text != text || m_layout->style != shape || m_layout->room != room) {
    m_layout = std::make_shared<TextLayout>(LayOutText(text, shape, room));
  }
  return *m_layout;
}

void Label::Draw(DrawList& list) const {
  if (text.empty()) return;
  const TextLayout& layout = Layout();
  GlyphAtlas& atlas = Engine::Current().Service<GlyphAtlas>();
  Affine& transform = list.state.transform;
  transform = transform * Affine::From(GetNode().LocalRect().min, 0, Vec2(list.state.unitsPerPixel));

  // Glyphs are made for the screen's real pixels, so the baseline is put on one. Doing that sideways as well would
  // space the letters unevenly.
  const float sharpness = list.state.sharpness * Magnification(Length(transform.y) / list.state.unitsPerPixel);
  const bool upright = transform.x == Vec2(1, 0) && transform.y == Vec2(0, 1);
  const auto snap = [&](Vec2 point) {
    if (upright) point.y = std::round((point.y + transform.origin.y) * sharpness) / sharpness - transform.origin.y;
    return point;
  };

  const auto drawPass = [&](float outline, float drop, Color color, bool ownColors) {
    for (const Letter& letter : layout.letters) {
      const float pixels = letter.size * layout.scale * sharpness;
      const Sprite* glyph = atlas.Get(style.font, letter.character, pixels, outline * layout.scale * sharpness);
      if (!glyph) continue;
      const Rect bounds = glyph->Bounds(1 / sharpness);
      const Vec2 pen = snap(letter.position - Vec2(0, drop * layout.scale));
      list.Add(*glyph, Rect{pen + bounds.min, pen + bounds.max},
               ownColors && letter.color ? letter.color->WithAlpha(color.a) : color);
    }
  };
  const Color fade = Color::White().WithAlpha(style.color.a);
  if (style.shadow != 0) drawPass(style.outline, style.shadow, style.shadowColor * fade, false);
  if (style.outline > 0) drawPass(style.outline, 0, style.outlineColor * fade, false);
  drawPass(0, 0, style.color, true);
}

}  // namespace skewer::ui
