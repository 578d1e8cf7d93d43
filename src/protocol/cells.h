#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"

// The backend keeps each column of a row as a cell: an object whose one key names the kind of its value.
//   {"id": {"S": "kim"}, "level": {"N": "3"}, "done": {"BOOL": true}, "stick": {"M": {...}}, "slots": {"L": [...]}}
namespace skewer {

// The columns of a row on its way to the backend. Adding a key again replaces its value.
class BackendParam {
 public:
  BackendParam& Add(std::string_view key, std::string_view text);
  BackendParam& Add(std::string_view key, const char* text) { return Add(key, std::string_view(text)); }
  BackendParam& Add(std::string_view key, int number) { return Add(key, std::int64_t{number}); }
  BackendParam& Add(std::string_view key, std::int64_t number);
  // The backend refuses a row with a number that is not finite.
  BackendParam& Add(std::string_view key, double number);
  BackendParam& Add(std::string_view key, bool flag);
  BackendParam& Add(std::string_view key, const BackendParam& map);
  BackendParam& Add(std::string_view key, const std::vector<BackendParam>& list);

  // As a read gives them back.
  const Json& Cells() const { return m_cells; }
  Json& Cells() { return m_cells; }

 private:
  BackendParam& AddCell(std::string_view key, std::string_view kind, Json value);

  Json m_cells = Json::Object();
};

// Reads a row, or a map inside one. It only looks at the JSON, which must outlive it. A column that is absent or of
// another kind throws JsonError.
class BackendRow {
 public:
  explicit BackendRow(const Json& cells) : m_cells(&cells) {}

  bool Has(std::string_view key) const { return m_cells->Find(key) != nullptr; }
  // Whether the column is a cell of that kind, such as "M".
  bool Has(std::string_view key, std::string_view kind) const;

  // The text of an "S", "N" or "BOOL" cell, or of a plain value such as the "nickname" of a ranking entry.
  std::string Text(std::string_view key) const;
  // `absent` where `Text` would throw.
  std::string TextOr(std::string_view key, std::string_view absent = "") const;

  // These parse `Text`, so a number that was written as a text reads as well.
  int Int(std::string_view key) const;
  std::int64_t Long(std::string_view key) const;
  double Double(std::string_view key) const;
  bool Bool(std::string_view key) const;
  // A date such as "2026-12-31T15:00:00.000Z", in Unix seconds.
  std::int64_t Date(std::string_view key) const;

  BackendRow Map(std::string_view key) const;
  std::vector<BackendRow> List(std::string_view key) const;

  const Json& Cells() const { return *m_cells; }

 private:
  const Json* m_cells;
};

// Unix seconds in the form that `BackendRow::Date` reads.
std::string FormatBackendDate(std::int64_t unixSeconds);

// Whether every member is a well-formed cell, all the way down.
bool AreCells(const Json& columns);

}  // namespace skewer
