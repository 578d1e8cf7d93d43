#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Numbers and texts as screens show them. Amounts of goods use UtilsClass::DoubleToString.
namespace skewer {

// "1,234,567", and "0" for 0.
std::string FormatScore(std::int64_t score);

// "1,234.50".
std::string FormatTwoDecimals(double value);

// The time left as "hh:mm:ss". It stops at "00:00:00", and its hours go past 24.
std::string FormatCountdown(std::int64_t secondsLeft);

// Fills {0}, {1}, ... with the arguments; {{ and }} stand for braces. A placeholder without an argument stays as it
// is, and braces inside an argument, such as a nickname's, are left alone.
std::string FormatPlaceholders(std::string_view text, const std::vector<std::string>& arguments);

}  // namespace skewer
