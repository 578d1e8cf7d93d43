/*
 * Builds typed cells from C++ values and reads them back. The scalar, map and list overloads of
 * `BackendParam::Add` choose a kind and meet in `AddCell`. On the way back, the scalar getters of
 * `BackendRow` parse what `Text` returns, and a value that does not fit throws a `JsonError`
 * naming its column. `AreCells` and `IsCell` call each other to check nested maps and lists.
 */
#include "protocol/cells.h"

#include <fmt/core.h>
#include <strings.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <optional>

#include "base/text.h"

namespace skewer {
namespace {

// Unwraps a cell by calling itself on the inner value: {"N": "3"} and {"N": 3} both give "3". An
// "M" or "L" cell matches no kind here and gives nothing.
std::optional<std::string> TextOf(const Json* value) {
  if (!value) return std::nullopt;
  for (const char* kind : {"S", "N", "BOOL"}) {
    if (const Json* inner = value->Find(kind)) return TextOf(inner);
  }
  if (value->IsString()) return value->AsString();
  if (value->IsNumber() || value->IsBool()) return value->Dump();
  return std::nullopt;
}

[[noreturn]] void ThrowNot(std::string_view key, std::string_view what) {
  throw JsonError(fmt::format("column \"{}\" is not {}", key, what));
}

template <typename Number>
Number NumberIn(const BackendRow& row, std::string_view key) {
  const auto number = ParseNumber<Number>(row.Text(key));
  // The finite test matters only to `Double`; an integer always passes it.
  if (!number || !std::isfinite(static_cast<double>(*number))) ThrowNot(key, "a number in range");
  return *number;
}

bool IsCell(const Json& cell) {
  // The size is tested before `front()`, which needs a member. A cell with two kinds is refused as
  // well.
  if (!cell.IsObject() || cell.AsObject().size() != 1) return false;
  const auto& [kind, value] = cell.AsObject().front();
  // NAN stands in for text that does not parse, so one finite test refuses both cases.
  if (kind == "N" && value.IsString()) return std::isfinite(ParseNumber<double>(value.AsString()).value_or(NAN));
  if (kind == "N") return value.IsNumber();
  if (kind == "S") return value.IsString();
  if (kind == "BOOL") return value.IsBool();
  // An empty map or list passes, because `all_of` is true of no elements.
  if (kind == "M") return AreCells(value);
  return kind == "L" && value.IsArray() && std::all_of(value.AsArray().begin(), value.AsArray().end(), IsCell);
}

}  // namespace

BackendParam& BackendParam::Add(std::string_view key, std::string_view text) { return AddCell(key, "S", text); }
BackendParam& BackendParam::Add(std::string_view key, bool flag) { return AddCell(key, "BOOL", flag); }

BackendParam& BackendParam::Add(std::string_view key, std::int64_t number) {
  // Sent as text, which keeps every digit of a 64-bit integer; a double would lose some beyond
  // 2^53.
  return AddCell(key, "N", std::to_string(number));
}

BackendParam& BackendParam::Add(std::string_view key, double number) {
  // fmt's "{}" writes the shortest text that reads back as the same double, so 35.7 becomes
  // "35.7".
  return AddCell(key, "N", fmt::format("{}", number));
}

BackendParam& BackendParam::Add(std::string_view key, const BackendParam& map) {
  return AddCell(key, "M", map.m_cells);
}

BackendParam& BackendParam::Add(std::string_view key, const std::vector<BackendParam>& list) {
  Json::Array elements;
  // Each element gets its own "M" wrapper, which `BackendRow::List` expects.
  for (const BackendParam& map : list) elements.emplace_back().Set("M", map.m_cells);
  return AddCell(key, "L", std::move(elements));
}

BackendParam& BackendParam::AddCell(std::string_view key, std::string_view kind, Json value) {
  Json cell;
  cell.Set(kind, std::move(value));
  m_cells.Set(key, std::move(cell));
  return *this;
}

bool BackendRow::Has(std::string_view key, std::string_view kind) const {
  const Json* cell = m_cells->Find(key);
  return cell && cell->Find(kind);
}

std::string BackendRow::Text(std::string_view key) const {
  auto text = TextOf(&m_cells->At(key));
  if (!text) ThrowNot(key, "a single value");
  return std::move(*text);
}

std::string BackendRow::TextOr(std::string_view key, std::string_view absent) const {
  return TextOf(m_cells->Find(key)).value_or(std::string(absent));
}

int BackendRow::Int(std::string_view key) const { return NumberIn<int>(*this, key); }
std::int64_t BackendRow::Long(std::string_view key) const { return NumberIn<std::int64_t>(*this, key); }
double BackendRow::Double(std::string_view key) const { return NumberIn<double>(*this, key); }

bool BackendRow::Bool(std::string_view key) const {
  const std::string text = Text(key);
  // Letter case is ignored, so "True" passes, but "1" or an empty text throws.
  if (::strcasecmp(text.c_str(), "true") == 0) return true;
  if (::strcasecmp(text.c_str(), "false") == 0) return false;
  ThrowNot(key, "true or false");
}

std::int64_t BackendRow::Date(std::string_view key) const {
  std::tm utc{};
  // Parsing stops after the seconds, and the rest, such as ".000Z", is ignored.
  if (!::strptime(Text(key).c_str(), "%Y-%m-%dT%H:%M:%S", &utc)) ThrowNot(key, "a date");
  // `timegm` takes the fields as UTC, where `mktime` would apply the device's time zone:
  // "1970-01-02T00:00:00" gives 86400.
  return ::timegm(&utc);
}

BackendRow BackendRow::Map(std::string_view key) const { return BackendRow(m_cells->At(key).At("M")); }

std::vector<BackendRow> BackendRow::List(std::string_view key) const {
  std::vector<BackendRow> maps;
  // The rows point into this row's JSON instead of copying it. An element of another kind than "M"
  // throws.
  for (const Json& element : m_cells->At(key).At("L").AsArray()) maps.emplace_back(element.At("M"));
  return maps;
}

std::string FormatBackendDate(std::int64_t unixSeconds) {
  const std::time_t time = unixSeconds;
  std::tm utc{};
  ::gmtime_r(&time, &utc);
  char text[40];
  // `strftime` returns the length written, which becomes the string's length. The milliseconds are
  // always 000.
  return {text, std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S.000Z", &utc)};
}

bool AreCells(const Json& columns) {
  return columns.IsObject() && std::all_of(columns.AsObject().begin(), columns.AsObject().end(),
                                           [](const Json::Member& column) { return IsCell(column.value); });
}

}  // namespace skewer
