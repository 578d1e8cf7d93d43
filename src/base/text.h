#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace skewer {

// Texts are UTF-8 everywhere. A malformed byte decodes to U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
inline std::size_t CountCharacters(std::string_view text) { return DecodeUtf8(text).size(); }

std::string_view Trim(std::string_view text);
// Keeps empty pieces: "a,,b" has three.
std::vector<std::string> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

// The whole text as a number, whatever the locale.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

// A type as it is written in the code, for messages.
std::string TypeName(const std::type_info& type);

}  // namespace skewer
