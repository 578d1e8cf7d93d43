#pragma once

#include <optional>
#include <vector>

#include "platform/ui/label.h"

namespace skewer::ui {

struct Letter {
  char32_t character;
  float size;
  std::optional<Color> color;
  float advance = 0;
  // The start of its baseline, from the bottom left of the room.
  Vec2 position{0};
};

struct TextLayout {
  // What it was laid out from.
  std::string text;
  TextStyle style;
  Vec2 room;

  std::vector<Letter> letters;
  Vec2 size{0};
  float scale = 1;
  bool overflows = false;
};

// The text's characters with its markup applied, not yet measured or placed.
std::vector<Letter> ReadLetters(std::string_view text, const TextStyle& style);
TextLayout LayOutText(const std::string& text, const TextStyle& style, Vec2 room);

}  // namespace skewer::ui
