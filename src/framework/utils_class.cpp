/*
 * Gathers random picks, number formats, nickname ids, colour codes and a CSV reader as static
 * helpers that keep no state of their own. Both short amount formats go the same way:
 * Scientific::Of rounds the value to seven digits and an exponent, the exponent picks the unit,
 * and WholeAndDecimals moves the point within that unit. GetUniqueID and ShownNickname belong
 * together, since the second recognises the shape that the first produces.
 */
#include "framework/utils_class.h"

#include <fmt/core.h>

#include <numeric>

#include "base/log.h"
#include "base/text.h"
#include "framework/language/localize.h"
#include "framework/text_format.h"
#include "platform/application.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/time.h"

namespace skewer {
namespace {

// A value of 1 or more, or 0, rounded to seven digits: 12,345 has the digits 1234500 and the exponent 4.
struct Scientific {
  bool isNegative;
  std::int64_t digits;
  int exponent;

  static std::optional<Scientific> Of(double value) {
    const std::vector<std::string> pieces = Split(fmt::format("{:.6E}", std::abs(value)), '+');
    // The exponent is printed with its sign, so a fraction below 1 has a minus and does not split
    // in two; infinity and NaN have no exponent at all. These give no result.
    if (pieces.size() != 2) return std::nullopt;
    const std::string digits = ReplaceAll(ReplaceAll(pieces[0], ".", ""), "E", "");
    return Scientific{value < 0, std::stoll(digits), std::stoi(pieces[1])};
  }

  // The mantissa with its point moved right by `shift`, rounded half up.
  std::pair<std::string, std::string> WholeAndDecimals(int shift, int decimals) const {
    const auto powerOfTen = [](int power) { return std::llround(std::pow(10, power)); };
    const std::int64_t dropped = powerOfTen(6 - decimals);
    // For 12,345 with a shift of 1 and 3 decimals, `dropped` is 1000 and this is (12345000 + 500)
    // / 1000 = 12345: 12 whole and 345 after the point.
    const std::int64_t kept = (digits * powerOfTen(shift) + dropped / 2) / dropped;
    return {fmt::format("{}{}", isNegative ? "-" : "", kept / powerOfTen(decimals)),
            fmt::format("{:0{}}", kept % powerOfTen(decimals), decimals)};
  }
};

std::string UnitLetters(int unit) {
  constexpr int kLetters = static_cast<int>(UNIT_TYPE::Z);
  if (unit > static_cast<int>(UNIT_TYPE::AP)) return std::to_string(unit);
  // Unit 1 gives A, 26 gives Z, 27 gives AA and 42 gives AP.
  return std::string(unit > kLetters ? "A" : "") + static_cast<char>('A' + (unit - 1) % kLetters);
}

}  // namespace

int UtilsClass::GetRandomIndex(const std::vector<float>& inputDatas, int /*seed*/) {
  // The draw is a point along the weights laid end to end. With weights 1, 3 and 6 and a draw of
  // 0.35 it is 3.5, which passes the first and falls 2.5 into the second, so the index is 1.
  float left = std::accumulate(inputDatas.begin(), inputDatas.end(), 0.0f) * Random::Range(0.0f, 1.0f);
  const int count = static_cast<int>(inputDatas.size());
  for (int i = 0; i < count; ++i) {
    if (left < inputDatas[i]) return i;
    left -= inputDatas[i];
  }
  // Reached when the point lies at the very end of the weights, or when they are all 0.
  return count - 1;
}

std::vector<int> UtilsClass::GetRandIdxList(int length, int randomLength) {
  constexpr int kMostDrawsPerSlot = 1001;
  std::vector<int> drawn;
  for (int slot = 0; slot < length && std::ssize(drawn) < randomLength; ++slot) {
    // A value drawn before is drawn again, up to this limit, so the loop is sure to end. A slot
    // that runs out of draws is left out, and the list is shorter.
    for (int draw = 0; draw < kMostDrawsPerSlot; ++draw) {
      const int value = Random::Range(0, randomLength);
      if (std::ranges::find(drawn, value) != drawn.end()) continue;
      drawn.push_back(value);
      break;
    }
  }
  return drawn;
}

std::size_t UtilsClass::DrawIndex(std::size_t count) { return Random::Range(0, static_cast<int>(count)); }

std::string UtilsClass::GetUniqueID() {
  constexpr std::int64_t kEpoch = 8 * 3600;
  constexpr std::size_t kMostCharacters = 20;
  const std::string id =
      fmt::format("{}-{}-{:X}-{:X}-{:X}", Application::SystemLanguageCode(), static_cast<int>(Application::Platform()),
                  std::llround(Application::UnixSeconds()) - kEpoch, std::llround(Time::Now() * 10),
                  Random::Range(0, 10'000))
          .substr(0, kMostCharacters);
  log::Debug("Generated Unique ID: {}", id);
  return id;
}

std::string UtilsClass::ShownNickname(const std::string& nickname) {
  // Two decimal numbers and then hexadecimal ones, joined by hyphens, which a typed nickname never holds.
  const std::vector<std::string> parts = Split(nickname, '-');
  const auto made = [&] {
    if (parts.size() < 3 || nickname.size() > 20) return false;
    for (std::size_t i = 0; i < parts.size(); ++i) {
      const char* digits = i < 2 ? "0123456789" : "0123456789ABCDEF";
      // The parts from the fourth on may be empty, because the cut in GetUniqueID can fall right
      // after a hyphen.
      if (parts[i].find_first_not_of(digits) != std::string::npos || (i < 3 && parts[i].empty())) return false;
    }
    return true;
  };
  return made() ? Localize("name_guest") : nickname;
}

std::string UtilsClass::DoubleToString(double value, bool showSign) {
  constexpr std::size_t kMostCharacters = 5;
  const auto number = Scientific::Of(value);
  if (!number) return "";
  const std::string sign = showSign && value > 0 ? "+" : "";
  if (number->exponent < 3) return sign + std::to_string(static_cast<int>(value));

  const auto [whole, decimals] = number->WholeAndDecimals(number->exponent % 3, 3);
  std::string mantissa = (whole + "." + decimals).substr(0, kMostCharacters);
  // A whole part of four characters fills the cut up to the point: -123,456 gives "-123.456", then
  // "-123.", then "-123".
  if (mantissa.ends_with('.')) mantissa.pop_back();
  return fmt::format("{}{} {}", sign, mantissa, UnitLetters(number->exponent / 3));
}

std::string UtilsClass::DoubleToUnitString(double value) {
  const auto number = Scientific::Of(value);
  if (!number) return "";
  if (number->exponent < 4) return std::to_string(static_cast<int>(value));

  const int unit = number->exponent / 4;
  // For 123,456,789 the unit is 2 and the shift 0, so 1 goes before 억 and the rounded 2346 before
  // 만.
  const auto [whole, decimals] = number->WholeAndDecimals(number->exponent % 4, 4);
  return fmt::format("{}{} {}{}", whole, UnitToString(unit), decimals, UnitToString(unit - 1));
}

std::string UtilsClass::UnitToString(int unit) {
  constexpr const char* kUnits[] = {"만", "억", "조", "경", "해"};
  return unit >= 1 && unit <= std::ssize(kUnits) ? kUnits[unit - 1] : "";
}

std::string UtilsClass::ConvertThousandUnit(int number) { return number == 0 ? "" : FormatScore(number); }

std::string UtilsClass::ConvertFloatToTime(float time) {
  const auto field = [](float amount, float wrap) { return static_cast<int>(std::fmod(amount, wrap)); };
  return fmt::format("{:02}:{:02}:{:02}", field(time / 3600, 24), field(time / 60, 60), field(time, 60));
}

std::string UtilsClass::GetString(const std::vector<std::string>& param) {
  return std::accumulate(param.begin(), param.end(), std::string());
}

Color UtilsClass::GetColorByHexCode(std::string_view hexCode) {
  std::string digits(hexCode.substr(hexCode.starts_with('#') ? 1 : 0));
  // Without opacity digits the colour is made opaque: "61FFDA" becomes "61FFDAFF" and takes the
  // eight-digit way below.
  if (digits.size() <= 6) digits += "FF";
  std::uint32_t value = 0;
  const char* end = digits.data() + digits.size();
  if (std::from_chars(digits.data(), end, value, 16).ptr != end) return Color::White();
  if (digits.size() == 6) return Color::Hex(value);
  return digits.size() == 8 ? Color::Hex(value >> 8, (value & 0xFF) / 255.0f) : Color::White();
}

std::vector<std::map<std::string, std::string>> UtilsClass::ConvertCsvFileToJsonObject(const std::string& filePath,
                                                                                       const std::string& fileName) {
  // Carriage returns go first, or the last column's name and cells would end in one.
  const std::string text = ReplaceAll(Resources::Read(filePath + fileName + ".csv"), "\r", "");
  const std::vector<std::string> lines = Split(text, '\n');
  const std::vector<std::string> columns = Split(lines.front(), ',');
  std::vector<std::map<std::string, std::string>> rows;
  for (auto line = lines.begin() + 1; line != lines.end(); ++line) {
    if (line->empty()) continue;
    std::vector<std::string> cells = Split(*line, ',');
    // A short line is filled up with empty cells, and cells beyond the last column are dropped.
    cells.resize(columns.size());
    auto& row = rows.emplace_back();
    for (std::size_t i = 0; i < columns.size(); ++i) row.emplace(columns[i], cells[i]);
  }
  return rows;
}

}  // namespace skewer
