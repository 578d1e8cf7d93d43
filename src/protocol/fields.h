#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/json.h"

namespace skewer {

// Both ends included. For a text it counts bytes.
struct FieldRange {
  std::int64_t least;
  std::int64_t most;
};

// A message lists its fields and their ranges once, and that list both writes it and reads it:
//   struct Greeting {
//     std::string name;
//     void Declare(Fields& f) { f.Text("name", name, {1, 20}); }
//   };
// Only reading checks, because the receiver cannot rely on the sender having done so.
class Fields {
 public:
  template <typename Message>
  static Json Write(Message message) {
    Fields fields(nullptr);
    if constexpr (!std::is_empty_v<Message>) message.Declare(fields);
    return std::move(fields.m_written);
  }

  // Throws JsonError for a field that is missing, of another kind or out of range.
  template <typename Message>
  static Message Read(const Json& json) {
    Message message;
    Fields fields(&json);
    if constexpr (!std::is_empty_v<Message>) message.Declare(fields);
    return message;
  }

  // A text never holds a zero byte.
  void Text(std::string_view key, std::string& value, FieldRange bytes);
  // Read when it is there: what an older peer does not send.
  void OptionalText(std::string_view key, std::string& value, FieldRange bytes);
  void Texts(std::string_view key, std::vector<std::string>& values, FieldRange bytes);
  void Flag(std::string_view key, bool& value);
  // False when it is not there.
  void OptionalFlag(std::string_view key, bool& value);
  // Their size is limited only by that of the whole message.
  void Object(std::string_view key, Json& value);
  void Array(std::string_view key, Json& value);

  template <typename Integer>
  void Number(std::string_view key, Integer& value, FieldRange range) {
    value = static_cast<Integer>(Whole(key, static_cast<std::int64_t>(value), range));
  }

  // Read when it is there, and otherwise left as it is.
  template <typename Integer>
  void OptionalNumber(std::string_view key, Integer& value, FieldRange range) {
    if (!m_source || m_source->Find(key)) Number(key, value, range);
  }

  template <typename Message>
  void Record(std::string_view key, Message& value) {
    if (m_source) {
      value = Read<Message>(m_source->At(key));
    } else {
      m_written.Set(key, Write(std::move(value)));
    }
  }

  template <typename Message>
  void Records(std::string_view key, std::vector<Message>& values) {
    if (m_source) {
      for (const Json& element : m_source->At(key).AsArray()) values.push_back(Read<Message>(element));
    } else {
      Json::Array elements;
      for (Message& value : values) elements.push_back(Write(std::move(value)));
      m_written.Set(key, std::move(elements));
    }
  }

 private:
  explicit Fields(const Json* source) : m_source(source) {}

  std::int64_t Whole(std::string_view key, std::int64_t value, FieldRange range);

  const Json* m_source;
  Json m_written = Json::Object();
};

}  // namespace skewer
