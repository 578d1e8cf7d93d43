/*
 * Turns JSON text into `Json` values and back, with nlohmann/json doing the parsing and the
 * writing of strings and fractions. `Parse` hands the text to a `Reader`, whose callbacks build
 * the tree through a stack of open containers: a finished value goes into the container on top, or
 * becomes the root when the stack is empty. `Dump` and `DumpIndented` walk the tree recursively
 * and append to one string. The accessors rely on `Expect` to throw when a value is of another
 * kind.
 */
#include "base/json.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace skewer {
namespace {

// The result is const exactly when `value` is, so this serves both the const accessors and the
// changes in `Set` and `Append`.
template <typename Kind, typename Value>
auto& Expect(Value& value, const char* kind) {
  if (auto* held = std::get_if<Kind>(&value)) return *held;
  throw JsonError(std::string("expected ") + kind);
}

// Builds the value as the parser reports it. Members are only appended, so hostile text with very many of them
// costs no more than its length; of two with the same key, `Find` gives the first.
class Reader {
 public:
  Reader(std::string_view text, int maxDepth) : m_text(text), m_maxDepth(maxDepth) {}

  // Moves the root out, so it is called once, after parsing has ended.
  Json Take() { return std::move(m_root); }

  bool null() { return Add({}); }
  bool boolean(bool value) { return Add(value); }
  bool number_integer(std::int64_t value) { return Add(value); }
  // An integer above INT64_MAX has no place in the signed alternative and is kept as the nearest
  // double, which may lose its last digits.
  bool number_unsigned(std::uint64_t value) { return value > INT64_MAX ? Add(static_cast<double>(value)) : Add(value); }
  bool number_float(double value, const std::string&) { return Add(value); }
  bool string(std::string& value) { return Add(std::move(value)); }
  bool binary(nlohmann::json::binary_t&) { return false; }
  bool start_object(std::size_t) { return Open(true); }
  bool start_array(std::size_t) { return Open(false); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool key(std::string& key) {
    // The member starts with a null value, which the next `Add` at this depth replaces.
    m_open.back().members.push_back({std::move(key), {}});
    return true;
  }
  // The parser's own message quotes the text, which may hold a secret. The line is what a person editing a file needs.
  bool parse_error(std::size_t position, const std::string&, const std::exception&) {
    const std::string_view before = m_text.substr(0, position > 0 ? position - 1 : 0);
    const std::size_t lineStart = before.rfind('\n');
    const std::size_t column = before.size() - (lineStart == before.npos ? 0 : lineStart + 1) + 1;
    throw JsonError(fmt::format("malformed JSON at line {}, column {}", std::ranges::count(before, '\n') + 1, column));
  }

 private:
  // Only the list that matches `isObject` is filled.
  struct Container {
    bool isObject;
    Json::Object members;
    Json::Array elements;
  };

  bool Open(bool isObject) {
    // Checked before the push, so a limit of 64 lets 64 containers be open at once and the 65th
    // throws. This also bounds the recursion when a parsed value is written.
    if (std::ssize(m_open) >= m_maxDepth) throw JsonError("JSON nested too deeply");
    m_open.push_back({.isObject = isObject});
    return true;
  }

  bool Close() {
    // The container leaves the stack before it is added, so that `Add` puts it into its parent and
    // not into itself.
    Container closed = std::move(m_open.back());
    m_open.pop_back();
    return closed.isObject ? Add(std::move(closed.members)) : Add(std::move(closed.elements));
  }

  bool Add(Json value) {
    if (m_open.empty()) {
      m_root = std::move(value);
    } else if (m_open.back().isObject) {
      // The parser reports a key before its value, so the last member is the one waiting for it.
      m_open.back().members.back().value = std::move(value);
    } else {
      m_open.back().elements.push_back(std::move(value));
    }
    return true;
  }

  std::string_view m_text;
  int m_maxDepth;
  // The containers not yet closed, outermost first.
  std::vector<Container> m_open;
  Json m_root;
};

template <typename Scalar>
void WriteScalar(const Scalar& scalar, std::string& out) {
  // The library quotes and escapes strings. A double with no fraction is written like 3.0, so it
  // reads back as a double and not as an integer.
  out += nlohmann::json(scalar).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void Write(const Json& json, std::string& out) {
  const char* separator = "";
  if (json.IsObject()) {
    out += '{';
    for (const auto& [key, value] : json.AsObject()) {
      // Gives the empty string the first time and a comma from then on, so no comma trails.
      out += std::exchange(separator, ",");
      WriteScalar(key, out);
      out += ':';
      Write(value, out);
    }
    out += '}';
  } else if (json.IsArray()) {
    out += '[';
    for (const Json& element : json.AsArray()) {
      out += std::exchange(separator, ",");
      Write(element, out);
    }
    out += ']';
  } else if (json.IsString()) {
    WriteScalar(json.AsString(), out);
  } else if (json.IsInteger()) {
    out += std::to_string(json.AsInteger());
  } else if (json.IsNumber()) {
    WriteScalar(json.AsNumber(), out);
  } else {
    out += json.IsNull() ? "null" : json.AsBool() ? "true" : "false";
  }
}

// `margin` is the indentation of the line that the value starts on. The caller has already written
// it, so it is needed here only for the closing bracket.
void WriteIndented(const Json& json, const std::string& margin, std::string& out) {
  const std::string inner = margin + "  ";
  const char* separator = "\n";
  if (json.IsObject() && !json.AsObject().empty()) {
    out += '{';
    for (const auto& [key, value] : json.AsObject()) {
      out += std::exchange(separator, ",\n") + inner;
      WriteScalar(key, out);
      out += ": ";
      WriteIndented(value, inner, out);
    }
    out += '\n' + margin + '}';
  } else if (json.IsArray() && !json.AsArray().empty()) {
    out += '[';
    for (const Json& element : json.AsArray()) {
      out += std::exchange(separator, ",\n") + inner;
      WriteIndented(element, inner, out);
    }
    out += '\n' + margin + ']';
  } else {
    // Scalars and empty containers have nothing to put on lines of their own; the latter come out
    // as {} or [].
    Write(json, out);
  }
}

}  // namespace

// These are defined here because they need `Member` to be complete, which it is not yet inside the
// class.
Json::Json() = default;
Json::Json(bool value) : m_value(value) {}
Json::Json(std::int64_t value) : m_value(value) {}
Json::Json(double value) : m_value(value) {}
Json::Json(std::string value) : m_value(std::move(value)) {}
Json::Json(Array value) : m_value(std::move(value)) {}
Json::Json(Object value) : m_value(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;
bool Json::operator==(const Json&) const = default;

Json Json::Parse(std::string_view text, int maxDepth) {
  Reader reader(text, maxDepth);
  // The result can be ignored: malformed text and excess depth leave as exceptions thrown by the
  // reader. Text after the first complete value is malformed too.
  nlohmann::json::sax_parse(text, &reader);
  return reader.Take();
}

std::string Json::Dump() const {
  std::string out;
  Write(*this, out);
  return out;
}

std::string Json::DumpIndented() const {
  std::string out;
  WriteIndented(*this, "", out);
  return out + '\n';
}

bool Json::AsBool() const { return Expect<bool>(m_value, "true or false"); }

std::int64_t Json::AsInteger() const {
  const double* number = std::get_if<double>(&m_value);
  // 3.0 gives 3, while 2.5 falls through and throws below. The bound comes first in importance for
  // the cast, which is undefined outside the range: 2^63 is the first double too large. It also
  // turns away infinity, and NaN fails the comparison with itself.
  if (number && std::trunc(*number) == *number && std::abs(*number) < 0x1p63) return static_cast<std::int64_t>(*number);
  return Expect<std::int64_t>(m_value, "a whole number");
}

double Json::AsNumber() const {
  // Integers beyond 2^53 may be rounded.
  return IsInteger() ? static_cast<double>(AsInteger()) : Expect<double>(m_value, "a number");
}

const std::string& Json::AsString() const { return Expect<std::string>(m_value, "a text"); }
const Json::Array& Json::AsArray() const { return Expect<Array>(m_value, "a list"); }
const Json::Object& Json::AsObject() const { return Expect<Object>(m_value, "an object"); }

// A linear search. The pointer leads into this value, so it holds only until the members are
// changed.
const Json* Json::Find(std::string_view key) const {
  if (!IsObject()) return nullptr;
  for (const Member& member : AsObject()) {
    if (member.key == key) return &member.value;
  }
  return nullptr;
}

const Json& Json::At(std::string_view key) const {
  if (const Json* found = Find(key)) return *found;
  throw JsonError("expected an object with \"" + std::string(key) + "\"");
}

Json& Json::Set(std::string_view key, Json value) {
  // Only null is converted; a value of any other kind stays as it is and makes `Expect` throw.
  if (IsNull()) m_value = Object();
  Object& members = Expect<Object>(m_value, "an object");
  const auto found = std::ranges::find(members, key, &Member::key);
  if (found != members.end()) {
    // A replaced member keeps its place in the order, and a new one goes last.
    found->value = std::move(value);
  } else {
    members.push_back({std::string(key), std::move(value)});
  }
  return *this;
}

Json& Json::Append(Json value) {
  if (IsNull()) m_value = Array();
  Expect<Array>(m_value, "a list").push_back(std::move(value));
  return *this;
}

}  // namespace skewer
