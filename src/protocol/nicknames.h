#pragma once

#include <string>
#include <string_view>

// The rule for nicknames, and the form in which two are compared, so that no player can pass for another with
// characters that look alike or show nothing.
namespace skewer {

inline constexpr std::size_t kLongestNickname = 20;

// 1 to 20 characters, none of them a control, format, private-use or invisible one, nor a blank but the plain
// space, which may not start or end it.
bool IsNickname(std::string_view nickname);

// The nickname with its full-width and half-width forms and mathematical letters and digits folded to the common
// ones, Hangul letters and kana marks joined as they would be typed, and without variation selectors: two nicknames
// with one key look the same.
std::string NicknameKey(std::string_view nickname);

}  // namespace skewer
