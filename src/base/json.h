#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace skewer {

// Malformed text, or a value that is not what was asked for.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A JSON value. Objects keep their members in order. The parser stays behind this header because it is slow to
// compile.
class Json {
 public:
  struct Member;
  using Array = std::vector<Json>;
  using Object = std::vector<Member>;

  Json();
  Json(std::nullptr_t) : Json() {}
  Json(bool value);
  Json(std::int64_t value);
  Json(double value);
  Json(std::string value);
  Json(Array value);
  Json(Object value);
  template <std::integral Integer>
  Json(Integer value) : Json(static_cast<std::int64_t>(value)) {}
  Json(const char* value) : Json(std::string(value)) {}
  Json(std::string_view value) : Json(std::string(value)) {}

  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  // Throws JsonError, also for nesting deeper than `maxDepth`.
  static Json Parse(std::string_view text, int maxDepth = 64);
  // On one line. Bytes that are not UTF-8 become U+FFFD, and numbers that are not finite become null.
  std::string Dump() const;
  // The same with a line per member and element, for files that people may read.
  std::string DumpIndented() const;

  bool IsNull() const { return std::holds_alternative<std::monostate>(m_value); }
  bool IsBool() const { return std::holds_alternative<bool>(m_value); }
  bool IsInteger() const { return std::holds_alternative<std::int64_t>(m_value); }
  bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(m_value); }
  bool IsString() const { return std::holds_alternative<std::string>(m_value); }
  bool IsArray() const { return std::holds_alternative<Array>(m_value); }
  bool IsObject() const { return std::holds_alternative<Object>(m_value); }

  // Each throws JsonError for a value of another kind. A number with no fraction counts as an integer.
  bool AsBool() const;
  std::int64_t AsInteger() const;
  double AsNumber() const;
  const std::string& AsString() const;
  const Array& AsArray() const;
  const Object& AsObject() const;

  // Null if this is no object or lacks the member.
  const Json* Find(std::string_view key) const;
  // Throws JsonError where `Find` gives null.
  const Json& At(std::string_view key) const;

  // Adds or replaces a member, or appends an element. A null value first becomes an empty object or array.
  Json& Set(std::string_view key, Json value);
  Json& Append(Json value);

  bool operator==(const Json&) const;

 private:
  std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> m_value;
};

struct Json::Member {
  std::string key;
  Json value;

  bool operator==(const Member&) const = default;
};

}  // namespace skewer
