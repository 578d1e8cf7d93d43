#include "platform/ui/text_layout.h"

#include <algorithm>
#include <limits>

#include "base/text.h"
#include "platform/ui/typefaces.h"

namespace skewer::ui {
namespace {

// As fractions of the letters' size.
constexpr float kLineHeight = 1.22f;
constexpr float kBaselineBelowMiddle = 0.365f;

constexpr int kShrinkSteps = 14;
constexpr float kShrinkStep = 0.04f;

struct Line {
  std::size_t begin, end;
  float width, size;
};

// Applies the tag at the start of `rest` to `pen` and returns its length, or 0 if there is none.
std::size_t ApplyTag(std::u32string_view rest, const TextStyle& style, Letter& pen) {
  const std::size_t close = rest.substr(0, 20).find('>');
  if (close == std::u32string_view::npos) return 0;
  const std::string tag = EncodeUtf8(rest.substr(1, close - 1));
  if (tag == "/size") {
    pen.size = style.size;
  } else if (tag == "/color") {
    pen.color.reset();
  } else if (tag.starts_with("size=")) {
    pen.size = static_cast<float>(std::clamp(ParseNumber<int>(tag.substr(5)).value_or(1), 1, 200));
  } else if (tag.starts_with("color=#") && tag.size() >= 13) {
    std::uint32_t rgb = 0;
    std::from_chars(tag.data() + 7, tag.data() + 13, rgb, 16);
    pen.color = Color::Hex(rgb);
  } else {
    return 0;
  }
  return close + 1;
}

bool IsJapanese(char32_t c) { return (c >= 0x3000 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF); }

// Japanese has no spaces and breaks between any two characters; Korean breaks at its spaces, like the rest.
bool CanBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view kNeverFirst = U"、。，．！？!?,.:：）」』…ー〜ぁぃぅぇぉっゃゅょァィゥェォッャュョ・";
  constexpr std::u32string_view kNeverLast = U"（「『(";
  if (before == ' ') return true;
  return (IsJapanese(before) || IsJapanese(after)) && kNeverFirst.find(after) == std::u32string_view::npos &&
         kNeverLast.find(before) == std::u32string_view::npos;
}

// Japanese reads best broken after a comma or a full stop, so a line ends there rather than a few characters on, as
// long as that keeps at least half of the line.
bool EndsAPhrase(char32_t character) {
  return std::u32string_view(U"、。！？").find(character) != std::u32string_view::npos;
}

// A word wider than the line stands out over its end, unless `splitWords`.
std::vector<Line> BreakGreedily(const std::vector<Letter>& letters, float width, float plainSize, bool splitWords) {
  std::vector<Line> lines;
  const auto addLine = [&](std::size_t begin, std::size_t end, bool wrapped) {
    Line line{begin, end, 0, begin == end ? plainSize : 0};
    while (wrapped && line.end > begin && letters[line.end - 1].character == ' ') --line.end;
    for (std::size_t i = begin; i < line.end; ++i) {
      line.width += letters[i].advance;
      line.size = std::max(line.size, letters[i].size);
    }
    lines.push_back(line);
  };

  std::size_t begin = 0, lastBreak = 0, lastPhrase = 0;
  float used = 0, usedAtPhrase = 0;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const char32_t character = letters[i].character;
    if (i > begin && CanBreakBetween(letters[i - 1].character, character)) {
      lastBreak = i;
      if (EndsAPhrase(letters[i - 1].character)) {
        lastPhrase = i;
        usedAtPhrase = used;
      }
    }
    used += letters[i].advance;
    if (character == '\n') {
      addLine(begin, i, true);
      begin = i + 1;
      used = 0;
    } else if (used > width && character != ' ' && i > begin && (lastBreak > begin || splitWords)) {
      const bool atPhrase = lastPhrase > begin && usedAtPhrase >= width / 2;
      const std::size_t end = atPhrase ? lastPhrase : lastBreak > begin ? lastBreak : i;
      addLine(begin, end, true);
      begin = end;
      used = 0;
      i = end - 1;
    }
  }
  addLine(begin, letters.size(), false);
  return lines;
}

Vec2 SizeOf(const std::vector<Line>& lines) {
  Vec2 size(0);
  for (const Line& line : lines) size = {std::max(size.x, line.width), size.y + line.size * kLineHeight};
  return size;
}

// Japanese whose last line would hold a character or two on its own gets lines of about the same length instead. It
// is left alone otherwise, as breaking at even lengths splits more of its words, and so is text with line breaks of its
// own.
std::vector<Line> BreakLines(const std::vector<Letter>& letters, float width, float plainSize, bool splitWords) {
  std::vector<Line> lines = BreakGreedily(letters, width, plainSize, splitWords);
  const auto japanese = [](const Letter& letter) { return IsJapanese(letter.character); };
  const auto newline = [](const Letter& letter) { return letter.character == '\n'; };
  if (lines.size() < 2 || lines.back().width >= width / 4 || !std::ranges::any_of(letters, japanese) ||
      std::ranges::any_of(letters, newline)) {
    return lines;
  }

  float low = 0, high = width;
  for (const Letter& letter : letters) low += letter.advance / static_cast<float>(lines.size());
  constexpr int kSteps = 12;
  for (int step = 0; step < kSteps && low < high; ++step) {
    const float middle = (low + high) / 2;
    (BreakGreedily(letters, middle, plainSize, splitWords).size() == lines.size() ? high : low) = middle;
  }
  std::vector<Line> even = BreakGreedily(letters, high, plainSize, splitWords);
  return even.size() == lines.size() && SizeOf(even).x <= width ? even : lines;
}

float FractionOf(Align align) { return align == Align::Start ? 0 : align == Align::Centre ? 0.5f : 1; }

}  // namespace

std::vector<Letter> ReadLetters(std::string_view text, const TextStyle& style) {
  const std::u32string characters = DecodeUtf8(text);
  std::vector<Letter> letters;
  Letter pen{.size = style.size};
  for (std::u32string_view rest = characters; !rest.empty();) {
    const std::size_t tag = style.markup && rest[0] == '<' ? ApplyTag(rest, style, pen) : 0;
    pen.character = rest[0];
    if (tag == 0) letters.push_back(pen);
    rest.remove_prefix(std::max<std::size_t>(tag, 1));
  }
  return letters;
}

TextLayout LayOutText(const std::string& text, const TextStyle& style, Vec2 room) {
  TextLayout layout{text, style, room, ReadLetters(text, style)};
  Typefaces& typefaces = Engine::Current().Service<Typefaces>();
  for (Letter& letter : layout.letters)
    letter.advance = typefaces.Find(style.font, letter.character).advance * letter.size;

  // The space above the first line and below the last may stand outside the room. A little slack keeps a label that
  // was given exactly its preferred size from wrapping.
  constexpr float kUnlimited = std::numeric_limits<float>::max() / 4;
  const Vec2 limit(room.x > 0 ? room.x + 0.01f : kUnlimited, room.y > 0 ? room.y : kUnlimited);
  const Vec2 margin(style.outline, -style.size * (kLineHeight - 0.9f));
  std::vector<Line> lines;
  const auto fitsAt = [&](float scale, bool splitWords) {
    lines = BreakLines(layout.letters, style.wrap ? limit.x / scale - margin.x : kUnlimited, style.size, splitWords);
    const Vec2 needed = (SizeOf(lines) + margin) * scale;
    return needed.x <= limit.x && needed.y <= limit.y;
  };
  for (int step = 1; !fitsAt(layout.scale, false); ++step) {
    if (!style.shrink || step > kShrinkSteps) {
      layout.overflows = !fitsAt(layout.scale, true);
      break;
    }
    layout.scale = 1 - static_cast<float>(step) * kShrinkStep;
  }
  layout.size = (SizeOf(lines) + Vec2(margin.x, 0)) * layout.scale;

  float top = room.y - (room.y - layout.size.y) * FractionOf(style.verticalAlign);
  for (const Line& line : lines) {
    const float size = line.size * layout.scale;
    Vec2 pen((room.x - line.width * layout.scale) * FractionOf(style.align),
             top - size * (kLineHeight / 2 + kBaselineBelowMiddle));
    for (std::size_t i = line.begin; i < line.end; ++i) {
      layout.letters[i].position = pen;
      pen.x += layout.letters[i].advance * layout.scale;
    }
    top -= size * kLineHeight;
  }
  return layout;
}

}  // namespace skewer::ui
