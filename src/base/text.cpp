/*
 * Converts text between UTF-8 bytes and code points, and trims, splits and rewrites byte strings.
 * Decoder and encoder mirror each other, with six bits in each trailing byte. The other helpers
 * compare bytes without decoding them.
 */
#include "base/text.h"

#include <boost/core/demangle.hpp>

namespace skewer {

std::u32string DecodeUtf8(std::string_view text) {
  constexpr char32_t kLeastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  std::u32string decoded;
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // The lead byte's high bits give the length; 0 marks a byte that cannot start a character,
    // such as a stray 0x80.
    const std::size_t length = lead < 0x80 ? 1 : lead >> 5 == 6 ? 2 : lead >> 4 == 14 ? 3 : lead >> 3 == 30 ? 4 : 0;
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    bool valid = length > 0 && at + length <= text.size();
    for (std::size_t i = 1; valid && i < length; ++i) {
      const auto next = static_cast<unsigned char>(text[at + i]);
      valid = next >> 6 == 2;
      code = code << 6 | (next & 0x3F);
    }
    // Also refuses overlong forms, surrogates and values past U+10FFFF: 0xC0 0x80 gives code 0,
    // below the 0x80 that two bytes must reach.
    valid = valid && code >= kLeastOfLength[length] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    decoded += valid ? code : U'\uFFFD';
    // After a failure only one byte is skipped, so a good character right behind a broken lead
    // byte is still found.
    at += valid ? length : 1;
  }
  return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
  constexpr unsigned char kLeadOfTail[] = {0, 0xC0, 0xE0, 0xF0};
  std::string encoded;
  for (const char32_t code : text) {
    const int tail = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    // U+20AC has two trailing bytes: 0xE0 | 2 gives 0xE2, then come 0x82 and 0xAC.
    encoded += static_cast<char>(kLeadOfTail[tail] | code >> 6 * tail);
    for (int i = tail - 1; i >= 0; --i) encoded += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
  }
  return encoded;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  // The result points into the caller's text and must not outlive it.
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
    pieces.emplace_back(text.substr(0, end));
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // An empty pattern matches at every position, so the loop below would never end.
  if (from.empty()) return text;
  // Resumes behind the inserted text, so replacing "a" with "aa" ends too.
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::string TypeName(const std::type_info& type) {
  return ReplaceAll(boost::core::demangle(type.name()), "skewer::", "");
}

}  // namespace skewer
