#pragma once

#include <vector>

// Searches of a table, or of any list of records, in stored order.
namespace skewer {

// The first row with that value in that field, or null: FindRow(boxes, &StoreBoxData::id, 3).
template <typename Rows, typename Field, typename Value>
auto FindRow(Rows& rows, Field field, const Value& value) -> decltype(rows.data()) {
  for (auto& row : rows) {
    if (row.*field == value) return &row;
  }
  return nullptr;
}

// Every row with that value in that field.
template <typename Row, typename Field, typename Value>
std::vector<const Row*> FindRows(const std::vector<Row>& rows, Field field, const Value& value) {
  std::vector<const Row*> found;
  for (const Row& row : rows) {
    if (row.*field == value) found.push_back(&row);
  }
  return found;
}

}  // namespace skewer
