/*
 * Converts between C++ values and `Json` by choosing a branch for each type at compile time.
 * `ToJson` and `ReadJson` call themselves for elements and fields, and `ForEachField` gives both
 * the same names, so what one writes the other finds. Reading changes the target in place, and an
 * exception can leave it partly read. On the way out, each level of nesting adds its own step to
 * the message.
 */
#pragma once

#include <array>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "base/json.h"
#include "base/math.h"
#include "base/record.h"

// Maps records (see "base/record.h") to JSON objects with their field names as keys, inherited fields first.
// Enumerations are integers. An absent or null key leaves its field as it is; a value of the wrong kind throws a
// JsonError that names the way to it. Include this from .cpp files only: it is slow to instantiate.
namespace skewer {

template <typename T>
concept DescribedRecord = boost::describe::has_describe_members<T>::value;

// Calls visit(name, field) for each field of a record.
template <typename T, typename Visit>
  requires DescribedRecord<std::remove_const_t<T>>
void ForEachField(T& record, Visit&& visit) {
  using namespace boost::describe;
  boost::mp11::mp_for_each<describe_members<std::remove_const_t<T>, mod_public | mod_inherited>>(
      [&](auto field) { visit(field.name, record.*field.pointer); });
}

// Vec2 belongs to glm and carries no description, so its fields are listed by hand. T must be
// exactly Vec2, which rules out a const one.
template <std::same_as<Vec2> T, typename Visit>
void ForEachField(T& v, Visit&& visit) {
  visit("x", v.x);
  visit("y", v.y);
}

template <std::same_as<Color> T, typename Visit>
void ForEachField(T& color, Visit&& visit) {
  visit("r", color.r);
  visit("g", color.g);
  visit("b", color.b);
  visit("a", color.a);
}

namespace json_mapping {

// Whether T is an instance of a template that takes only types. std::array also takes a size, so
// it needs `FixedList` instead.
template <typename T, template <typename...> typename Template>
inline constexpr bool kIs = false;
template <template <typename...> typename Template, typename... Args>
inline constexpr bool kIs<Template<Args...>, Template> = true;

template <typename T>
concept Nullable = kIs<T, std::optional> || kIs<T, std::shared_ptr>;
template <typename T>
concept FixedList = std::same_as<T, std::array<typename T::value_type, std::tuple_size<T>::value>>;

// The shortest decimal that reads back as the same float: 0.1 rather than 0.10000000149.
double Widen(float value);
[[noreturn]] void RethrowWithin(std::string_view step, const JsonError& error);

}  // namespace json_mapping

template <typename T>
Json ToJson(const T& value) {
  using namespace json_mapping;
  if constexpr (std::is_enum_v<T>) {
    return static_cast<std::int64_t>(value);
  } else if constexpr (std::same_as<T, float>) {
    return Widen(value);
  } else if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string> || std::same_as<T, Json>) {
    return value;
  } else if constexpr (Nullable<T>) {
    return value ? ToJson(*value) : Json();
  } else if constexpr (kIs<T, std::vector> || FixedList<T>) {
    Json::Array elements;
    // Naming the element type turns the proxies of a std::vector<bool> into real bools.
    for (const typename T::value_type& element : value) elements.push_back(ToJson(element));
    return elements;
  } else {
    Json::Object members;
    const auto add = [&](std::string key, const auto& field) { members.push_back({std::move(key), ToJson(field)}); };
    if constexpr (kIs<T, std::map>) {
      for (const auto& [key, element] : value) add(key, element);
    } else if constexpr (DescribedRecord<T>) {
      ForEachField(value, add);
    } else {
      // The overloads for Vec2 and Color take only a mutable object, hence the copy.
      T copy = value;
      ForEachField(copy, add);
    }
    return members;
  }
}

template <typename T>
void ReadJson(const Json& json, T& value) {
  using namespace json_mapping;
  // Reads a nested value and puts its key or index before any error. A text in the speed of the
  // third item fails as "expected a whole number", then gains "speed: ", "[2]: " and "items: " in
  // turn, which gives "items: [2]: speed: expected a whole number".
  [[maybe_unused]] const auto readWithin = [](const auto& step, const Json& inner, auto& target) {
    try {
      ReadJson(inner, target);
    } catch (const JsonError& error) {
      if constexpr (std::is_integral_v<std::remove_cvref_t<decltype(step)>>) {
        RethrowWithin("[" + std::to_string(step) + "]", error);
      } else {
        RethrowWithin(step, error);
      }
    }
  };

  if constexpr (std::same_as<T, Json>) {
    value = json;
  } else if constexpr (std::same_as<T, bool>) {
    value = json.AsBool();
  } else if constexpr (std::is_enum_v<T>) {
    // Going through the underlying type gives enumerations the same range check as integers.
    std::underlying_type_t<T> number{};
    ReadJson(json, number);
    value = static_cast<T>(number);
  } else if constexpr (std::is_integral_v<T>) {
    // An std::uint8_t refuses 300 rather than wrapping to 44. Bool has its own branch above
    // because std::in_range does not accept it.
    if (!std::in_range<T>(json.AsInteger())) throw JsonError("number out of range");
    value = static_cast<T>(json.AsInteger());
  } else if constexpr (std::is_floating_point_v<T>) {
    // Checked before the cast, since 1e39 does not fit in a float and converting it would be
    // undefined.
    if (std::abs(json.AsNumber()) > std::numeric_limits<T>::max()) throw JsonError("number out of range");
    value = static_cast<T>(json.AsNumber());
  } else if constexpr (std::same_as<T, std::string>) {
    value = json.AsString();
  } else if constexpr (Nullable<T>) {
    // Null empties the value here, but a record skips null fields before it gets this far. This
    // therefore matters for list elements, map entries and the outermost value.
    value.reset();
    if (json.IsNull()) return;
    if constexpr (kIs<T, std::optional>) {
      value = typename T::value_type{};
    } else {
      // A new object is made, so others that share the old one do not see it change.
      value = std::make_shared<typename T::element_type>();
    }
    ReadJson(json, *value);
  } else if constexpr (kIs<T, std::vector> || FixedList<T>) {
    const Json::Array& elements = json.AsArray();
    // Old elements never show through: a std::array given fewer elements than it holds has default
    // values in the rest.
    value = {};
    if constexpr (kIs<T, std::vector>) value.resize(elements.size());
    // Only a std::array can fail this, as a vector has just been resized to fit.
    if (elements.size() > value.size()) throw JsonError("list too long");
    for (std::size_t i = 0; i < elements.size(); ++i) {
      // Read into a local first, because an element of a std::vector<bool> is a proxy that cannot
      // bind to a reference.
      typename T::value_type element{};
      readWithin(i, elements[i], element);
      value[i] = std::move(element);
    }
  } else if constexpr (kIs<T, std::map>) {
    value.clear();
    for (const auto& [key, inner] : json.AsObject()) readWithin(key, inner, value[key]);
  } else {
    // Called only for its exception. `Find` gives null for anything but an object, so without this
    // a wrong kind would pass as a record with no keys.
    json.AsObject();
    ForEachField(value, [&](const char* name, auto& field) {
      const Json* inner = json.Find(name);
      if (inner && !inner->IsNull()) readWithin(name, *inner, field);
    });
  }
}

template <typename T>
T FromJson(const Json& json) {
  // Fields whose keys are absent keep the defaults they get here.
  T value{};
  ReadJson(json, value);
  return value;
}

}  // namespace skewer
