#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "base/json.h"
#include "base/math.h"

// The kinds of value that a remote call can carry: bool, int, float, text, Vec2, and lists and optionals of these.
// Reading throws JsonError for a value of another kind and for a number that is not finite or does not fit.
namespace skewer::call_arguments {

inline Json Write(bool value) { return value; }
inline Json Write(int value) { return value; }
inline Json Write(float value) { return static_cast<double>(value); }
inline Json Write(const char* value) { return value; }
inline Json Write(const std::string& value) { return value; }
inline Json Write(Vec2 value) { return Json::Array{Write(value.x), Write(value.y)}; }

template <typename T>
Json Write(const std::vector<T>& values) {
  Json::Array elements;
  for (const T& value : values) elements.push_back(Write(value));
  return elements;
}

template <typename T>
Json Write(const std::optional<T>& value) {
  return value ? Write(*value) : Json();
}

void Read(const Json& json, bool& value);
void Read(const Json& json, int& value);
void Read(const Json& json, float& value);
void Read(const Json& json, std::string& value);
void Read(const Json& json, Vec2& value);

template <typename T>
void Read(const Json& json, std::vector<T>& values) {
  for (const Json& element : json.AsArray()) Read(element, values.emplace_back());
}

template <typename T>
void Read(const Json& json, std::optional<T>& value) {
  if (!json.IsNull()) Read(json, value.emplace());
}

}  // namespace skewer::call_arguments
