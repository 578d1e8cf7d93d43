#pragma once

namespace skewer {

// Says which typeface is tried first. A character that it lacks comes from the others, so every font can draw all
// of Latin, Cyrillic, Japanese and Hangul.
enum class Font { Rounded, Hangul, Plain };

bool AnyFontDraws(char32_t character);

}  // namespace skewer
