#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

namespace skewer::server {

// Its message never holds the values of the statement.
class DatabaseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Another process took a unique value between this one's check and its write.
class DatabaseConflict : public DatabaseError {
 public:
  using DatabaseError::DatabaseError;
};

// The text of a statement, with a "?" for each value. Only a literal makes one, so no input can become SQL.
struct Sql {
  consteval Sql(const char* literal) : text(literal) {}
  std::string_view text;
};

// One connection to SQLite or PostgreSQL, for one thread at a time. Values are whole numbers and texts, and NULL
// reads as 0 or as the empty text.
class Database {
 public:
  // An SQLite file, which is made if it is missing, or "postgresql://...".
  explicit Database(const std::string& location);
  ~Database();

  static bool IsPostgreSql(std::string_view location);

  // The number of rows changed.
  template <typename... Values>
  std::int64_t Execute(Sql sql, const Values&... values) {
    return Run(sql.text, {ToValue(values)...}, 0).changed;
  }

  template <typename... Columns, typename... Values>
  std::vector<std::tuple<Columns...>> Query(Sql sql, const Values&... values) {
    return Typed<Columns...>(Run(sql.text, {ToValue(values)...}, sizeof...(Columns)));
  }

  // The first row.
  template <typename... Columns, typename... Values>
  std::optional<std::tuple<Columns...>> Find(Sql sql, const Values&... values) {
    return First(Query<Columns...>(sql, values...));
  }

  // The same, and other transactions that want to lock or change the row wait until this one ends.
  template <typename... Columns, typename... Values>
  std::optional<std::tuple<Columns...>> FindAndLock(Sql sql, const Values&... values) {
    return First(Typed<Columns...>(Run(Locking(sql), {ToValue(values)...}, sizeof...(Columns))));
  }

  // The one column of the first row.
  template <typename Column, typename... Values>
  std::optional<Column> Get(Sql sql, const Values&... values) {
    auto row = Find<Column>(sql, values...);
    return row ? std::optional(std::get<0>(std::move(*row))) : std::nullopt;
  }

  // On disk when this returns. An exception from `work` undoes it all and is passed on.
  void Transaction(const std::function<void()>& work);
  // Within a transaction: until it ends, no other process changes the schema.
  void LockSchema();

 private:
  using Value = std::variant<std::int64_t, std::string_view>;
  struct Connection;
  struct Outcome {
    std::vector<std::string> fields;  // Row after row.
    std::int64_t changed = 0;
  };

  template <typename T>
  static Value ToValue(const T& value) {
    if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
      return static_cast<std::int64_t>(value);
    } else {
      return std::string_view(value);
    }
  }

  static void Take(std::string& field, std::string& column) { column = std::move(field); }
  static void Take(std::string& field, std::int64_t& column);

  template <typename... Columns>
  static std::vector<std::tuple<Columns...>> Typed(Outcome outcome) {
    std::vector<std::tuple<Columns...>> rows(outcome.fields.size() / sizeof...(Columns));
    auto field = outcome.fields.begin();
    for (auto& row : rows) std::apply([&](auto&... column) { (Take(*field++, column), ...); }, row);
    return rows;
  }

  template <typename Row>
  static std::optional<Row> First(std::vector<Row> rows) {
    return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
  }

  Outcome Run(std::string_view sql, std::initializer_list<Value> values, std::size_t columns);
  std::string Locking(Sql sql) const;

  bool m_isPostgreSql;
  std::unique_ptr<Connection> m_connection;
};

// A key for a new row. Keys grow with time, and their random low bits keep those of several processes apart.
std::int64_t NewKey();

}  // namespace skewer::server
