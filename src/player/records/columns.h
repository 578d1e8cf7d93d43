#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "player/records/back_end_data.h"
#include "protocol/cells.h"

namespace skewer {

// A record lists its backend columns once, in a function that takes one of these. Depending on who calls it, the same
// list writes the fields into a parameter set or fills them from the typed cells of a row.
class Columns {
 public:
  explicit Columns(BackendParam& target) : m_target(&target) {}
  explicit Columns(BackendRow row) : m_row(row) {}

  bool IsReading() const { return m_row.has_value(); }

  // A read throws JsonError when the column is missing or its cell does not hold such a value.
  void Required(const char* name, std::string& field) { Exchange(name, field, &BackendRow::Text); }
  void Required(const char* name, bool& field) { Exchange(name, field, &BackendRow::Bool); }
  void Required(const char* name, int& field) { Exchange(name, field, &BackendRow::Int); }
  void Required(const char* name, std::int64_t& field) { Exchange(name, field, &BackendRow::Long); }
  void Required(const char* name, double& field) { Exchange(name, field, &BackendRow::Double); }
  template <typename Enum>
    requires std::is_enum_v<Enum>
  void Required(const char* name, Enum& field) {
    int number = field;
    Required(name, number);
    field = static_cast<Enum>(number);
  }

  // A row without the column leaves the field as it is, or gives it the fallback.
  template <typename Field>
  void Optional(const char* name, Field& field) {
    if (!IsMissing(name)) Required(name, field);
  }
  void Optional(const char* name, int& field, int fallback);

  // An optional amount of currency, stored as text in exponent form. It reads to the nearest hundredth.
  void Amount(const char* name, double& field);

  void Map(const char* name, const std::function<void(Columns&)>& listInner);

  // A read replaces the list. `listEntry` takes the columns of one entry and that entry.
  template <typename Entry, typename ListEntry>
  void List(const char* name, std::vector<Entry>& entries, ListEntry listEntry) {
    if (IsReading()) {
      entries.clear();
      for (const BackendRow& row : m_row->List(name)) {
        Columns inner(row);
        listEntry(inner, entries.emplace_back());
      }
    } else {
      std::vector<BackendParam> params;
      for (Entry& entry : entries) {
        Columns inner(params.emplace_back());
        listEntry(inner, entry);
      }
      m_target->Add(name, params);
    }
  }

 private:
  bool IsMissing(const char* name) const { return IsReading() && !m_row->Has(name); }

  template <typename Field>
  void Exchange(const char* name, Field& field, Field (BackendRow::*read)(std::string_view) const) {
    if (IsReading()) {
      field = (*m_row.*read)(name);
    } else {
      m_target->Add(name, field);
    }
  }

  BackendParam* m_target = nullptr;
  std::optional<BackendRow> m_row;
};

// 100 is "1.000000E+002". There are more than six decimals only where the amount needs them to read back the same.
std::string AmountToText(double amount);

// Throws JsonError when there is none.
BackendRow FirstRow(const Json& rows);

// Those that any record may have.
void ListCommonColumns(Columns& columns, BackEndData& record);

template <typename Record>
BackendParam WriteColumns(Record& record, void (*list)(Columns&, std::type_identity_t<Record>&)) {
  BackendParam param;
  Columns columns(param);
  list(columns, record);
  ListCommonColumns(columns, record);
  return param;
}

// Reads into a copy, so that a bad row changes nothing.
template <typename Record>
void ReadColumns(const Json& rows, Record& record, void (*list)(Columns&, std::type_identity_t<Record>&)) {
  Record read = record;
  Columns columns(FirstRow(rows));
  list(columns, read);
  ListCommonColumns(columns, read);
  record = read;
}

}  // namespace skewer
