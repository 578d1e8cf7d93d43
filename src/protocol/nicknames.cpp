#include "protocol/nicknames.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/text.h"

namespace skewer {
namespace {

using Range = std::pair<char32_t, char32_t>;

// Every control (Cc), format (Cf), line and paragraph separator (Zl, Zp) and private-use (Co) character of Unicode 15,
// the blanks (Zs) but the space, the fillers and joiners that show nothing, the noncharacters of every plane, and
// the replacement character, which stands for bytes that were no UTF-8. The variation selectors, which choose between
// the looks of the character before them, are allowed, and left out of the key.
constexpr Range kRefused[] = {
    {0x0000, 0x001F},   {0x007F, 0x00A0},   {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x0600, 0x0605},
    {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},
    {0x115F, 0x1160},   {0x1680, 0x1680},   {0x17B4, 0x17B5},   {0x180B, 0x180F},   {0x2000, 0x200F},
    {0x2028, 0x202F},   {0x205F, 0x2064},   {0x2066, 0x206F},   {0x2800, 0x2800},   {0x3000, 0x3000},
    {0x3164, 0x3164},   {0xE000, 0xF8FF},   {0xFDD0, 0xFDEF},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},
    {0xFFF9, 0xFFFD},   {0xFFFE, 0xFFFF},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F},
    {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE00FF}, {0xE01F0, 0xE0FFF}, {0xF0000, 0x10FFFF},
};

bool IsVariationSelector(char32_t c) { return (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF); }

bool IsRefused(char32_t c) {
  if ((c & 0xFFFE) == 0xFFFE) return true;  // The noncharacters at the end of every plane.
  return std::ranges::any_of(kRefused, [c](const Range& range) { return c >= range.first && c <= range.second; });
}

// The half-width katakana from U+FF61, as their usual forms.
constexpr std::array<char16_t, 63> kHalfWidthKana = {
    0x3002, 0x300C, 0x300D, 0x3001, 0x30FB, 0x30F2, 0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9, 0x30E3, 0x30E5,
    0x30E7, 0x30C3, 0x30FC, 0x30A2, 0x30A4, 0x30A6, 0x30A8, 0x30AA, 0x30AB, 0x30AD, 0x30AF, 0x30B1, 0x30B3,
    0x30B5, 0x30B7, 0x30B9, 0x30BB, 0x30BD, 0x30BF, 0x30C1, 0x30C4, 0x30C6, 0x30C8, 0x30CA, 0x30CB, 0x30CC,
    0x30CD, 0x30CE, 0x30CF, 0x30D2, 0x30D5, 0x30D8, 0x30DB, 0x30DE, 0x30DF, 0x30E0, 0x30E1, 0x30E2, 0x30E4,
    0x30E6, 0x30E8, 0x30E9, 0x30EA, 0x30EB, 0x30EC, 0x30ED, 0x30EF, 0x30F3, 0x3099, 0x309A,
};

// The half-width Hangul letters, in runs that map onto runs of the compatibility letters.
constexpr std::array<std::pair<Range, char32_t>, 5> kHalfWidthHangul = {{
    {{0xFFA1, 0xFFBE}, 0x3131},
    {{0xFFC2, 0xFFC7}, 0x314F},
    {{0xFFCA, 0xFFCF}, 0x3155},
    {{0xFFD2, 0xFFD7}, 0x315B},
    {{0xFFDA, 0xFFDC}, 0x3161},
}};

constexpr std::array<char32_t, 15> kFullWidthSigns = {0x00A2, 0x00A3, 0x00AC, 0x00AF, 0x00A6, 0x00A5, 0x20A9, 0,
                                                      0x2502, 0x2190, 0x2191, 0x2192, 0x2193, 0x25A0, 0x25CB};

char32_t Folded(char32_t c) {
  if (c >= 0xFF01 && c <= 0xFF5E) return c - 0xFEE0;
  if (c >= 0xFF61 && c <= 0xFF9F) return kHalfWidthKana[c - 0xFF61];
  for (const auto& [range, first] : kHalfWidthHangul) {
    if (c >= range.first && c <= range.second) return first + (c - range.first);
  }
  if (c >= 0xFFE0 && c <= 0xFFEE && kFullWidthSigns[c - 0xFFE0] != 0) return kFullWidthSigns[c - 0xFFE0];
  // Bold, italic, script, fraktur, double-struck, sans-serif and monospace letters, 52 to an alphabet, and digits.
  if (c >= 0x1D400 && c <= 0x1D6A3) {
    const char32_t letter = (c - 0x1D400) % 52;
    return letter < 26 ? U'A' + letter : U'a' + letter - 26;
  }
  if (c >= 0x1D7CE && c <= 0x1D7FF) return U'0' + (c - 0x1D7CE) % 10;
  return c;
}

// A kana followed by the voicing marks, as one kana.
char32_t Voiced(char32_t kana, char32_t mark) {
  // Both scripts have the marked forms at the same distance from their plain ones.
  const bool isHiragana = kana >= 0x3041 && kana <= 0x3096;
  const char32_t katakana = isHiragana ? kana + 0x60 : kana;
  char32_t joined = 0;
  const bool voicedRow = (katakana >= 0x30AB && katakana <= 0x30C2 && katakana % 2 == 1) ||
                         (katakana >= 0x30C4 && katakana <= 0x30C8 && katakana % 2 == 0);
  const bool halfVoicedRow = katakana >= 0x30CF && katakana <= 0x30DB && (katakana - 0x30CF) % 3 == 0;
  if (mark == 0x3099 && (voicedRow || halfVoicedRow || katakana == 0x30FD || katakana == 0x309D)) {
    joined = katakana + 1;
  } else if (mark == 0x309A && halfVoicedRow) {
    joined = katakana + 2;
  } else if (mark == 0x3099 && katakana == 0x30A6) {
    joined = 0x30F4;
  } else if (mark == 0x3099 && !isHiragana && katakana >= 0x30EF && katakana <= 0x30F2) {
    joined = katakana + 8;
  }
  if (joined == 0) return 0;
  return isHiragana ? joined - 0x60 : joined;
}

// Hangul leading consonants, vowels and trailing consonants, as the syllables that they spell.
char32_t Syllable(char32_t first, char32_t next) {
  constexpr char32_t kSyllables = 0xAC00, kLeads = 0x1100, kVowels = 0x1161, kTrails = 0x11A7;
  if (first >= kLeads && first < kLeads + 19 && next >= kVowels && next < kVowels + 21) {
    return kSyllables + ((first - kLeads) * 21 + (next - kVowels)) * 28;
  }
  if (first >= kSyllables && first < kSyllables + 11'172 && (first - kSyllables) % 28 == 0 && next > kTrails &&
      next < kTrails + 28) {
    return first + (next - kTrails);
  }
  return 0;
}

}  // namespace

bool IsNickname(std::string_view nickname) {
  const std::u32string characters = DecodeUtf8(nickname);
  if (characters.empty() || characters.size() > kLongestNickname) return false;
  if (characters.front() == U' ' || characters.back() == U' ') return false;
  return std::ranges::none_of(characters, IsRefused);
}

std::string NicknameKey(std::string_view nickname) {
  std::u32string key;
  for (const char32_t c : DecodeUtf8(nickname)) {
    if (IsVariationSelector(c)) continue;
    const char32_t folded = Folded(c);
    const char32_t joined = key.empty() ? 0 : std::max(Voiced(key.back(), folded), Syllable(key.back(), folded));
    if (joined != 0) {
      key.back() = joined;
    } else {
      key += folded;
    }
  }
  return EncodeUtf8(key);
}

}  // namespace skewer
