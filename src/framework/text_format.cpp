/*
 * Turns numbers, durations and message templates into display text. Both amount formats write the
 * number first and then pass it to GroupThousands, so the sign and the decimals are already in the
 * string when the commas go in.
 */
#include "framework/text_format.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/text.h"

namespace skewer {
namespace {

std::string GroupThousands(std::string number) {
  const std::size_t firstDigit = number.starts_with('-') ? 1 : 0;
  // Works leftwards from the point, so that positions still to come stay valid. "-1234567.50" gets
  // commas at 5 and then 2, which gives "-1,234,567.50".
  for (std::size_t at = std::min(number.find('.'), number.size()); at > firstDigit + 3;) number.insert(at -= 3, ",");
  return number;
}

}  // namespace

std::string FormatScore(std::int64_t score) { return GroupThousands(std::to_string(score)); }

std::string FormatTwoDecimals(double value) { return GroupThousands(fmt::format("{:.2f}", value)); }

std::string FormatCountdown(std::int64_t secondsLeft) {
  const std::int64_t seconds = std::max<std::int64_t>(secondsLeft, 0);
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string FormatPlaceholders(std::string_view text, const std::vector<std::string>& arguments) {
  std::string filled;
  while (!text.empty()) {
    const bool isEscaped = text.starts_with("{{") || text.starts_with("}}");
    const std::size_t close = text.starts_with('{') ? text.find('}') : text.npos;
    const auto index = close == text.npos ? std::nullopt : ParseNumber<std::size_t>(text.substr(1, close - 1));
    if (index && *index < arguments.size()) {
      filled += arguments[*index];
      text.remove_prefix(close + 1);
    } else {
      filled += text.front();
      // A doubled brace skips its twin, so "{{" yields one "{".
      text.remove_prefix(isEscaped ? 2 : 1);
    }
  }
  return filled;
}

}  // namespace skewer
